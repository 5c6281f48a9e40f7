// Searches in short byte texts (a row's text, a line of a file) that look at sixteen places at a
// time where the processor can. This is the program's one place for such block tricks; every
// other search uses std::string_view::find or memchr. Each search gives what its plain
// counterpart, named beside it, gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace text {

// Two neighbouring bytes, the first one first.
struct BytePair {
  char first;
  char second;
};

// The places of one byte in a text, one after another from its start: each the same as
// s.find(byte, from) from just after the place given before. Sixty-four places are looked at a
// time, so that a text of many short lines costs no search of its own for each line.
class ByteFinder {
 public:
  ByteFinder(std::string_view s, char byte) : s_(s), byte_(byte), places_(PlacesFrom(0)) {}
  // The next place; npos when there is none (and from then on).
  std::size_t Next() {
    while (places_ == 0) {
      if (s_.size() - window_ <= kWindow)
        return std::string_view::npos;
      window_ += kWindow;
      places_ = PlacesFrom(window_);
    }
    const std::size_t place = window_ + static_cast<std::size_t>(__builtin_ctzll(places_));
    places_ &= places_ - 1;
    return place;
  }

 private:
  static constexpr std::size_t kWindow = 64;
  // The places of the byte among the (up to) 64 from `window`, a bit each from the lowest.
  std::uint64_t PlacesFrom(std::size_t window) const;

  std::string_view s_;
  char byte_;
  std::size_t window_ = 0;  // where the places in `places_` count from
  std::uint64_t places_;    // those not given yet
};

// How many times `byte` stands in `s`: the same as std::count(s.begin(), s.end(), byte).
std::size_t CountByte(std::string_view s, char byte);

// The first place at or after `from` where `pattern` stands in `s`; npos when there is none.
// The same as s.find(pattern, from); a pattern of two bytes or more is looked for by its first
// two bytes.
std::size_t FindPattern(std::string_view s, std::string_view pattern, std::size_t from);

// The first place at or after `from` where one of the pairs `kPairs` stands in `s`; npos when
// none does. The same as the least of s.find(pair, from) over the pairs. The pairs are fixed
// where the search is written, so that each byte sought is spread over the sixteen lanes once
// and a byte that several pairs share is compared once.
template <BytePair... kPairs>
std::size_t FindAnyPair(std::string_view s, std::size_t from);

// The first CR at or after `from` that no LF follows (a line end of an old Mac file, or a CR
// inside a line); npos when there is none. The same as the first place i with s[i] == '\r' and
// s.substr(i + 1, 1) != "\n".
std::size_t FindCrWithoutLf(std::string_view s, std::size_t from);
// The first place at or after `from` that FindCrWithoutLf finds or that holds a byte from `low`
// to `high` (not below `low`); npos when there is none. Two searches of a text in one pass over it.
std::size_t FindCrWithoutLfOrByteIn(std::string_view s, std::size_t from, unsigned char low,
                                    unsigned char high);
// The same, and adds to `line_feeds` the LFs from `from` up to the place found (up to the end when
// there is none): a text's lines are counted in the same pass.
std::size_t FindCrWithoutLfOrByteIn(std::string_view s, std::size_t from, unsigned char low,
                                    unsigned char high, std::size_t& line_feeds);

// ---- Implementation of the searches written in place --------------------------------------

namespace byte_search_detail {

#if defined(__SSE2__)
// The places among the sixteen from `at` where one of the pairs begins, a bit each from the
// lowest. The seventeen bytes from `at` are read.
template <BytePair... kPairs>
unsigned PairsAt(const char* at) {
  __m128i here;
  __m128i next;
  __builtin_memcpy(&here, at, sizeof here);
  __builtin_memcpy(&next, at + 1, sizeof next);
  const __m128i found = (_mm_setzero_si128() | ... |
                         (_mm_cmpeq_epi8(here, _mm_set1_epi8(kPairs.first)) &
                          _mm_cmpeq_epi8(next, _mm_set1_epi8(kPairs.second))));
  return static_cast<unsigned>(_mm_movemask_epi8(found));
}
#endif

}  // namespace byte_search_detail

template <BytePair... kPairs>
std::size_t FindAnyPair(std::string_view s, std::size_t from) {
  if (s.size() < 2 || from > s.size() - 2)
    return std::string_view::npos;
  const char* const begin = s.data();
  const std::size_t last = s.size() - 2;  // the last place a pair can begin
  std::size_t at = from;
#if defined(__SSE2__)
  // Sixteen places a block; the places the blocks leave at the end are looked at in the last
  // sixteen places, less those the blocks looked at already (or those before `from`).
  if (last >= 15) {
    for (; at + 15 <= last; at += 16) {
      if (const unsigned places = byte_search_detail::PairsAt<kPairs...>(begin + at))
        return at + static_cast<std::size_t>(__builtin_ctz(places));
    }
    if (at > last)
      return std::string_view::npos;
    const std::size_t block = last - 15;
    const unsigned places =
        byte_search_detail::PairsAt<kPairs...>(begin + block) & (~0u << (at - block));
    return places != 0 ? block + static_cast<std::size_t>(__builtin_ctz(places))
                       : std::string_view::npos;
  }
#endif
  for (; at <= last; ++at) {
    if ((false || ... || (begin[at] == kPairs.first && begin[at + 1] == kPairs.second)))
      return at;
  }
  return std::string_view::npos;
}

}  // namespace text
