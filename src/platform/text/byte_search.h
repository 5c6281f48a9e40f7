// Searches in short byte texts (a row's text, a line of a file) that look at sixteen places at a
// time where the processor can. This is the program's one place for such block tricks; every
// other search uses std::string_view::find or memchr. Each search gives what its plain
// counterpart, named beside it, gives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace text {

// Two neighbouring bytes, the first one first.
struct BytePair {
  char first;
  char second;
};

// FindAnyPair for up to four pairs made ready once, for a search run over many texts (the
// pairs' bytes are spread over sixteen lanes once, not at every search).
class AnyPairSearch {
 public:
  static constexpr std::size_t kMostPairs = 4;

  template <std::size_t N>
  requires(N <= kMostPairs) explicit AnyPairSearch(const BytePair (&pairs)[N]) { Prepare(pairs); }
  // The same as FindAnyPair(s, from, pairs).
  std::size_t Find(std::string_view s, std::size_t from) const;

 private:
  void Prepare(std::span<const BytePair> pairs);

  BytePair pairs_[kMostPairs] = {};
  std::size_t count_ = 0;
  // Each pair's first and second byte in all sixteen lanes.
  alignas(16) char first_lanes_[kMostPairs][16] = {};
  alignas(16) char second_lanes_[kMostPairs][16] = {};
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

// The first place at or after `from` where one of `pairs` stands in `s`; npos when none does.
// The same as the least of s.find(pair, from) over the pairs.
std::size_t FindAnyPair(std::string_view s, std::size_t from, std::span<const BytePair> pairs);

// The first CR at or after `from` that no LF follows (a line end of an old Mac file, or a CR
// inside a line); npos when there is none. The same as the first place i with s[i] == '\r' and
// s.substr(i + 1, 1) != "\n".
std::size_t FindCrWithoutLf(std::string_view s, std::size_t from);

}  // namespace text
