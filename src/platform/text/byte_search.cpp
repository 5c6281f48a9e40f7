// Searches that look at sixteen places at a time: the loads, the block edges and the last,
// shorter block are all here.
#include "platform/text/byte_search.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace text {

namespace {

#if defined(__SSE2__)

// Sixteen bytes from `at`, wherever they stand.
__m128i Load16(const char* at) {
  __m128i bytes;
  std::memcpy(&bytes, at, sizeof bytes);
  return bytes;
}

// N pairs, each byte repeated in all sixteen lanes.
template <std::size_t N>
struct PairLanes {
  explicit PairLanes(std::span<const BytePair, N> pairs) {
    for (std::size_t i = 0; i < N; ++i) {
      first[i] = _mm_set1_epi8(pairs[i].first);
      second[i] = _mm_set1_epi8(pairs[i].second);
    }
  }
  // Lanes made ready before.
  PairLanes(const char (*first_lanes)[16], const char (*second_lanes)[16]) {
    for (std::size_t i = 0; i < N; ++i) {
      first[i] = _mm_load_si128(reinterpret_cast<const __m128i*>(first_lanes[i]));
      second[i] = _mm_load_si128(reinterpret_cast<const __m128i*>(second_lanes[i]));
    }
  }
  __m128i first[N];
  __m128i second[N];
};

template <std::size_t N>
PairLanes<N> Lanes(std::span<const BytePair, N> pairs) {
  return PairLanes<N>(pairs);
}

// The places among the sixteen from `at` where one of the pairs begins, a bit each from the
// lowest. The seventeen bytes from `at` are read.
template <std::size_t N>
unsigned PairsAt(const char* at, const PairLanes<N>& lanes) {
  const __m128i here = Load16(at);
  const __m128i next = Load16(at + 1);
  const auto pair_at = [&](std::size_t i) {
    return _mm_and_si128(_mm_cmpeq_epi8(here, lanes.first[i]),
                         _mm_cmpeq_epi8(next, lanes.second[i]));
  };
  // Written out pair by pair, so that the lanes stay in registers.
  const __m128i found = [&]<std::size_t... I>(std::index_sequence<I...>) {
    return (_mm_setzero_si128() | ... | pair_at(I));
  }
  (std::make_index_sequence<N>{});
  return static_cast<unsigned>(_mm_movemask_epi8(found));
}

// The places among the sixteen from `at` where `lanes` (one byte in all sixteen lanes) stands,
// a bit each from the lowest.
unsigned BytesAt(const char* at, __m128i lanes) {
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(Load16(at), lanes)));
}

#else

// No lanes without the sixteen-place compares.
template <std::size_t N>
int Lanes(std::span<const BytePair, N>) {
  return 0;
}

#endif

bool PairAt(const char* at, std::span<const BytePair> pairs) {
  for (const BytePair& pair : pairs) {
    if (at[0] == pair.first && at[1] == pair.second)
      return true;
  }
  return false;
}

// The first place from `from` to `last` where one of `pairs` begins and `take(place)` holds;
// npos when there is none. A pair at `last` must lie within `s` (last + 1 < s.size()), and
// `from` <= `last`. The places are offered to `take` in order, each once. A fixed number of
// pairs is looked for sixteen places at a time; any other a place at a time.
template <std::size_t N, typename Take, typename MakeLanes>
std::size_t FirstPairPlace(std::string_view s, std::size_t from, std::size_t last,
                           std::span<const BytePair, N> pairs, Take take,
                           [[maybe_unused]] MakeLanes make_lanes) {
  const char* const begin = s.data();
  std::size_t at = from;
#if defined(__SSE2__)
  // Sixteen places a block; the places the blocks leave at the end are looked at in the last
  // sixteen places, less those the blocks looked at already (or those before `from`: a few
  // places at the end of a longer text are looked at in one block too).
  if constexpr (N != std::dynamic_extent) {
    if (last >= 15) {
      const PairLanes<N> lanes = make_lanes();
      const auto first_taken = [&](std::size_t block, unsigned places) {
        for (; places != 0; places &= places - 1) {
          const std::size_t place = block + static_cast<std::size_t>(__builtin_ctz(places));
          if (take(place))
            return place;
        }
        return std::string_view::npos;
      };
      for (; at + 15 <= last; at += 16) {
        if (const std::size_t found = first_taken(at, PairsAt(begin + at, lanes));
            found != std::string_view::npos)
          return found;
      }
      if (at > last)
        return std::string_view::npos;
      const std::size_t block = last - 15;
      return first_taken(block, PairsAt(begin + block, lanes) & (~0u << (at - block)));
    }
  }
#endif
  for (; at <= last; ++at) {
    if (PairAt(begin + at, pairs) && take(at))
      return at;
  }
  return std::string_view::npos;
}

}  // namespace

void AnyPairSearch::Prepare(std::span<const BytePair> pairs) {
  count_ = pairs.size();
  for (std::size_t i = 0; i < count_; ++i) {
    pairs_[i] = pairs[i];
    std::memset(first_lanes_[i], pairs[i].first, 16);
    std::memset(second_lanes_[i], pairs[i].second, 16);
  }
}

std::size_t AnyPairSearch::Find(std::string_view s, std::size_t from) const {
  if (s.size() < 2 || from > s.size() - 2)
    return std::string_view::npos;
  const std::size_t last = s.size() - 2;
  const auto any = [](std::size_t) { return true; };
  const auto find = [&](auto fixed) {
#if defined(__SSE2__)
    const auto ready = [this] {
      return PairLanes<decltype(fixed)::extent>(first_lanes_, second_lanes_);
    };
#else
    const auto ready = [] { return 0; };
#endif
    return FirstPairPlace(s, from, last, fixed, any, ready);
  };
  const std::span<const BytePair> pairs(pairs_, count_);
  switch (count_) {
    case 1:
      return find(pairs.first<1>());
    case 2:
      return find(pairs.first<2>());
    case 3:
      return find(pairs.first<3>());
    case 4:
      return find(pairs.first<4>());
    default:
      return std::string_view::npos;
  }
}

std::uint64_t ByteFinder::PlacesFrom(std::size_t window) const {
  const char* const at = s_.data() + window;
  const std::size_t size = std::min(s_.size() - window, kWindow);
  std::uint64_t places = 0;
#if defined(__SSE2__)
  if (size == kWindow) {
    static_assert(kWindow == 64);
    const __m128i lanes = _mm_set1_epi8(byte_);
    return std::uint64_t{BytesAt(at, lanes)} | std::uint64_t{BytesAt(at + 16, lanes)} << 16 |
           std::uint64_t{BytesAt(at + 32, lanes)} << 32 |
           std::uint64_t{BytesAt(at + 48, lanes)} << 48;
  }
#endif
  for (std::size_t i = 0; i < size; ++i)
    places |= std::uint64_t{at[i] == byte_} << i;
  return places;
}

std::size_t CountByte(std::string_view s, char byte) {
  const char* const begin = s.data();
  std::size_t count = 0;
  std::size_t at = 0;
#if defined(__SSE2__)
  // Each lane counts in a byte of its own: at most 255 blocks before the counts are added up.
  const __m128i lanes = _mm_set1_epi8(byte);
  while (s.size() - at >= 16) {
    const std::size_t blocks = std::min<std::size_t>((s.size() - at) / 16, 255);
    __m128i counts = _mm_setzero_si128();
    for (std::size_t i = 0; i < blocks; ++i, at += 16)
      counts = _mm_sub_epi8(counts, _mm_cmpeq_epi8(Load16(begin + at), lanes));
    // The sixteen counts summed in two halves.
    std::uint64_t halves[2];
    const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
    std::memcpy(halves, &sums, sizeof halves);
    count += halves[0] + halves[1];
  }
#endif
  for (; at < s.size(); ++at)
    count += begin[at] == byte ? 1 : 0;
  return count;
}

std::size_t FindPattern(std::string_view s, std::string_view pattern, std::size_t from) {
  if (pattern.size() == 1)
    return s.find(pattern.front(), from);
  if (pattern.empty())
    return s.find(pattern, from);
  if (s.size() < pattern.size() || from > s.size() - pattern.size())
    return std::string_view::npos;
  const BytePair first_two[] = {{pattern[0], pattern[1]}};
  // Patterns are a few bytes long: their rest is compared in place.
  const auto rest_follows = [&](std::size_t place) {
    for (std::size_t i = 2; i < pattern.size(); ++i) {
      if (s[place + i] != pattern[i])
        return false;
    }
    return true;
  };
  const std::span pair(first_two);
  return FirstPairPlace(s, from, s.size() - pattern.size(), pair, rest_follows,
                        [&] { return Lanes(pair); });
}

std::size_t FindAnyPair(std::string_view s, std::size_t from, std::span<const BytePair> pairs) {
  if (s.size() < 2 || from > s.size() - 2)
    return std::string_view::npos;
  const std::size_t last = s.size() - 2;
  const auto any = [](std::size_t) { return true; };
  const auto find = [&](auto fixed) {
    return FirstPairPlace(s, from, last, fixed, any, [fixed] { return Lanes(fixed); });
  };
  switch (pairs.size()) {
    case 1:
      return find(pairs.first<1>());
    case 2:
      return find(pairs.first<2>());
    case 3:
      return find(pairs.first<3>());
    case 4:
      return find(pairs.first<4>());
    default:
      return FirstPairPlace(s, from, last, pairs, any, [] { return 0; });
  }
}

std::size_t FindCrWithoutLf(std::string_view s, std::size_t from) {
  const char* const begin = s.data();
  std::size_t at = from;
#if defined(__SSE2__)
  // Sixteen places a block, each with the byte after it.
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  for (; at + 17 <= s.size(); at += 16) {
    const __m128i lone = _mm_andnot_si128(_mm_cmpeq_epi8(Load16(begin + at + 1), lf),
                                          _mm_cmpeq_epi8(Load16(begin + at), cr));
    if (const auto places = static_cast<unsigned>(_mm_movemask_epi8(lone)); places != 0)
      return at + static_cast<std::size_t>(__builtin_ctz(places));
  }
#endif
  for (; at < s.size(); ++at) {
    if (begin[at] == '\r' && (at + 1 == s.size() || begin[at + 1] != '\n'))
      return at;
  }
  return std::string_view::npos;
}

}  // namespace text
