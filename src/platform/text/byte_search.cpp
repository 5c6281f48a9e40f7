// Searches that look at sixteen places at a time: the loads, the block edges and the last,
// shorter block are all here.
#include "platform/text/byte_search.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>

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
  // Each lane counts in a byte of its own, summed before it could pass 255.
  const __m128i lanes = _mm_set1_epi8(byte);
  const auto matches_at = [&](std::size_t block) {
    return _mm_cmpeq_epi8(Load16(begin + block), lanes);  // -1 in each lane that matches
  };
  const auto sum = [](__m128i counts) {
    // The sixteen counts summed in two halves.
    std::uint64_t halves[2];
    const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
    std::memcpy(halves, &sums, sizeof halves);
    return halves[0] + halves[1];
  };
  // Four blocks a step, their matches added up first: a lane counts at most 4 a step.
  constexpr std::size_t kMostSteps = 63;
  while (s.size() - at >= 64) {
    const std::size_t steps = std::min<std::size_t>((s.size() - at) / 64, kMostSteps);
    __m128i counts = _mm_setzero_si128();
    for (std::size_t i = 0; i < steps; ++i, at += 64) {
      const __m128i four = _mm_add_epi8(_mm_add_epi8(matches_at(at), matches_at(at + 16)),
                                        _mm_add_epi8(matches_at(at + 32), matches_at(at + 48)));
      counts = _mm_sub_epi8(counts, four);
    }
    count += sum(counts);
  }
  // The (at most three) blocks left.
  __m128i counts = _mm_setzero_si128();
  for (; s.size() - at >= 16; at += 16)
    counts = _mm_sub_epi8(counts, matches_at(at));
  count += sum(counts);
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

namespace {

#if defined(__x86_64__)
// The places of the 32 bytes from `at` that hold a CR no LF follows or a byte from `low` to `low`
// + `span` (all given in every lane), on a processor with AVX2.
__attribute__((target("avx2"))) inline __m256i LoneCrOrByteIn32(const char* at, __m256i low,
                                                                __m256i span) {
  const __m256i here = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  const __m256i next = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 1));
  const __m256i lone = _mm256_andnot_si256(_mm256_cmpeq_epi8(next, _mm256_set1_epi8('\n')),
                                           _mm256_cmpeq_epi8(here, _mm256_set1_epi8('\r')));
  const __m256i in_range =
      _mm256_cmpeq_epi8(_mm256_subs_epu8(_mm256_sub_epi8(here, low), span), _mm256_setzero_si256());
  return _mm256_or_si256(lone, in_range);
}

// The places of the 32 bytes from `at` that hold `byte` (given in every lane): -1 in each.
__attribute__((target("avx2"))) inline __m256i BytesIn32(const char* at, __m256i byte) {
  return _mm256_cmpeq_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)), byte);
}

// The sum of the 32 byte counts.
__attribute__((target("avx2"))) inline std::size_t SumOfBytes(__m256i counts) {
  const __m256i sums = _mm256_sad_epu8(counts, _mm256_setzero_si256());
  std::uint64_t quarters[4];
  std::memcpy(quarters, &sums, sizeof quarters);
  return quarters[0] + quarters[1] + quarters[2] + quarters[3];
}

// Where the first step of 128 bytes from `at` on begins that may hold such a place (the end of
// the last whole step when none does): half the instructions of sixteen-byte blocks. With
// `kCount`, the LFs of the steps passed over are added to `line_feeds`; the bytes are in the
// registers already, so that a count of the text's lines costs no pass of its own.
template <bool kCount>
__attribute__((target("avx2"))) std::size_t SkipStepsAvx2(std::string_view s, std::size_t at,
                                                          unsigned char low, unsigned char span,
                                                          std::size_t& line_feeds) {
  const __m256i range_low = _mm256_set1_epi8(static_cast<char>(low));
  const __m256i range_span = _mm256_set1_epi8(static_cast<char>(span));
  const __m256i lf = _mm256_set1_epi8('\n');
  // Each lane counts in a byte of its own, at most four a step, summed before it could pass 255.
  constexpr int kMostSteps = 63;
  __m256i counts = _mm256_setzero_si256();
  int steps = 0;
  for (; at + 129 <= s.size(); at += 128) {
    const char* const step = s.data() + at;
    const __m256i any =
        _mm256_or_si256(_mm256_or_si256(LoneCrOrByteIn32(step, range_low, range_span),
                                        LoneCrOrByteIn32(step + 32, range_low, range_span)),
                        _mm256_or_si256(LoneCrOrByteIn32(step + 64, range_low, range_span),
                                        LoneCrOrByteIn32(step + 96, range_low, range_span)));
    if (_mm256_movemask_epi8(any) != 0)
      break;
    if constexpr (kCount) {
      counts = _mm256_sub_epi8(
          counts,
          _mm256_add_epi8(_mm256_add_epi8(BytesIn32(step, lf), BytesIn32(step + 32, lf)),
                          _mm256_add_epi8(BytesIn32(step + 64, lf), BytesIn32(step + 96, lf))));
      if (++steps == kMostSteps) {
        line_feeds += SumOfBytes(counts);
        counts = _mm256_setzero_si256();
        steps = 0;
      }
    }
  }
  if constexpr (kCount)
    line_feeds += SumOfBytes(counts);
  return at;
}
#endif

// The first place at or after `at` that holds a CR no LF follows or, with `kWithRange`, a byte
// from `low` to `low` + `span`, sixteen places at a time.
template <bool kWithRange>
std::size_t FindLoneCrOrByteInBlocks(std::string_view s, std::size_t at, unsigned char low,
                                     unsigned char span) {
  const char* const begin = s.data();
#if defined(__SSE2__)
  // Sixteen places a block, each with the byte after it; four blocks are looked at a step, and
  // the block that holds the place is sought only in the step that found one.
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  const __m128i range_low = _mm_set1_epi8(static_cast<char>(low));
  const __m128i range_span = _mm_set1_epi8(static_cast<char>(span));
  const auto found_at = [&](std::size_t block) {
    const __m128i here = Load16(begin + block);
    const __m128i lone =
        _mm_andnot_si128(_mm_cmpeq_epi8(Load16(begin + block + 1), lf), _mm_cmpeq_epi8(here, cr));
    if constexpr (!kWithRange)
      return lone;
    // A byte in the range is at most `span` above `low`, wrapping below it.
    const __m128i in_range = _mm_cmpeq_epi8(
        _mm_subs_epu8(_mm_sub_epi8(here, range_low), range_span), _mm_setzero_si128());
    return _mm_or_si128(lone, in_range);
  };
  const auto first_in_block = [&](std::size_t block) {
    const auto places = static_cast<unsigned>(_mm_movemask_epi8(found_at(block)));
    return places != 0 ? block + static_cast<std::size_t>(__builtin_ctz(places))
                       : std::string_view::npos;
  };
  for (; at + 65 <= s.size(); at += 64) {
    const __m128i any = _mm_or_si128(_mm_or_si128(found_at(at), found_at(at + 16)),
                                     _mm_or_si128(found_at(at + 32), found_at(at + 48)));
    if (_mm_movemask_epi8(any) == 0)
      continue;
    for (std::size_t block = at;; block += 16) {
      if (const std::size_t found = first_in_block(block); found != std::string_view::npos)
        return found;
    }
  }
  for (; at + 17 <= s.size(); at += 16) {
    if (const std::size_t found = first_in_block(at); found != std::string_view::npos)
      return found;
  }
#endif
  for (; at < s.size(); ++at) {
    if (begin[at] == '\r' && (at + 1 == s.size() || begin[at + 1] != '\n'))
      return at;
    if (kWithRange &&
        static_cast<unsigned char>(static_cast<unsigned char>(begin[at]) - low) <= span)
      return at;
  }
  return std::string_view::npos;
}

// The first place at or after `from` that holds a CR no LF follows or a byte from `low` to `low` +
// `span`. With `kCount`, the LFs from `from` up to that place (up to the end when there is none)
// are added to `line_feeds`.
template <bool kCount>
std::size_t FindLoneCrOrByteIn(std::string_view s, std::size_t from, unsigned char low,
                               unsigned char span, std::size_t& line_feeds) {
  std::size_t at = from;
#if defined(__x86_64__)
  // A text read for its line ends and its UTF-8 letters at once is long: the steps that hold
  // neither are passed over twice as fast.
  static const bool avx2 = __builtin_cpu_supports("avx2");
  if (avx2)
    at = SkipStepsAvx2<kCount>(s, at, low, span, line_feeds);
#endif
  const std::size_t found = FindLoneCrOrByteInBlocks<true>(s, at, low, span);
  // The few bytes the steps left before the place (all of them, without AVX2).
  if constexpr (kCount) {
    if (at < s.size()) {
      const std::size_t end = found == std::string_view::npos ? s.size() : found;
      line_feeds += CountByte(s.substr(at, end - at), '\n');
    }
  }
  return found;
}

}  // namespace

std::size_t FindCrWithoutLf(std::string_view s, std::size_t from) {
  return FindLoneCrOrByteInBlocks<false>(s, from, 0, 0);
}

std::size_t FindCrWithoutLfOrByteIn(std::string_view s, std::size_t from, unsigned char low,
                                    unsigned char high) {
  std::size_t line_feeds = 0;
  return FindLoneCrOrByteIn<false>(s, from, low, static_cast<unsigned char>(high - low),
                                   line_feeds);
}

std::size_t FindCrWithoutLfOrByteIn(std::string_view s, std::size_t from, unsigned char low,
                                    unsigned char high, std::size_t& line_feeds) {
  return FindLoneCrOrByteIn<true>(s, from, low, static_cast<unsigned char>(high - low), line_feeds);
}

}  // namespace text
