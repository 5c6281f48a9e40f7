// The block searches give what their plain counterparts give: a sought pattern or pair at every
// place of texts of every length from 0 to 40 (the block edges at 16 and 32 and the last, shorter
// block), searched from every place, with bytes from 0x80 up in the text and in what is sought, and
// over a few hundred seeded random texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/byte_search.h"

namespace {

using text::BytePair;
constexpr std::size_t npos = std::string_view::npos;
constexpr std::size_t kLongest = 40;

// What FindAnyPair must give: the least of the pairs' plain searches.
std::size_t PlainFindAnyPair(std::string_view s, std::size_t from,
                             std::span<const BytePair> pairs) {
  std::size_t first = npos;
  for (const BytePair& pair : pairs)
    first = std::min(first, s.find(std::string{pair.first, pair.second}, from));
  return first;
}

// Every search from every place of `s` (and past its end) against the plain one.
void ExpectPatternFromEveryPlace(const std::string& s, const std::string& pattern) {
  for (std::size_t from = 0; from <= s.size() + 1; ++from) {
    ASSERT_EQ(text::FindPattern(s, pattern, from), std::string_view(s).find(pattern, from))
        << "'" << pattern << "' in '" << s << "' (" << s.size() << ") from " << from;
  }
}

// A search for pairs fixed where it is written, with the same pairs at run time for the plain one.
struct PairSet {
  std::vector<BytePair> pairs;
  std::size_t (*find)(std::string_view, std::size_t);
};

void ExpectPairsFromEveryPlace(const std::string& s, const PairSet& set) {
  for (std::size_t from = 0; from <= s.size() + 1; ++from) {
    ASSERT_EQ(set.find(s, from), PlainFindAnyPair(s, from, set.pairs))
        << "'" << s << "' (" << s.size() << ") from " << from;
  }
}

// Patterns as rules look for them: one byte, a pair, an accented pair (Windows-1250 ő ű), a tag,
// and one longer than a block.
const std::vector<std::string> kPatterns = {"|",
                                            "ab",
                                            "\xf5\xfb",
                                            "a\x93"
                                            "b",
                                            "</i>|<i>",
                                            std::string(17, 'a') + "b"};

// Fillers the pattern stands in: plain letters, and accented letters (bytes from 0x80 up).
const std::vector<char> kFillers = {'.', '\xe9'};

TEST(ByteSearch, FindPatternAtEveryPlaceOfEveryLength) {
  for (const std::string& pattern : kPatterns) {
    for (const char filler : kFillers) {
      for (std::size_t length = 0; length <= kLongest; ++length) {
        const std::string empty(length, filler);
        ExpectPatternFromEveryPlace(empty, pattern);
        for (std::size_t at = 0; at + pattern.size() <= length; ++at) {
          std::string s = empty;
          s.replace(at, pattern.size(), pattern);
          ExpectPatternFromEveryPlace(s, pattern);
          // Decoys before it: the first byte alone, then the first two without the rest.
          for (std::size_t k = 0; pattern.size() >= 2 && k + 2 < at; k += 3) {
            s[k] = pattern[0];
            s[k + 1] = (k / 3) % 2 == 0 ? '.' : pattern[1];
          }
          ExpectPatternFromEveryPlace(s, pattern);
          // A second match at the end: the first one is the one found.
          if (at + 2 * pattern.size() <= length) {
            s.replace(length - pattern.size(), pattern.size(), pattern);
            ExpectPatternFromEveryPlace(s, pattern);
          }
        }
      }
    }
  }
}

TEST(ByteSearch, FindPatternOfNothing) {
  EXPECT_EQ(text::FindPattern("abc", "", 0), 0u);
  EXPECT_EQ(text::FindPattern("abc", "", 3), 3u);
  EXPECT_EQ(text::FindPattern("abc", "", 4), npos);
  EXPECT_EQ(text::FindPattern("", "ab", 0), npos);
}

// The pair sets the program looks for (the blanks a trim drops), accented pairs, one pair, none,
// pairs that share their bytes, and more pairs than the trim's.
const std::vector<PairSet> kPairSets = {
    {{{' ', ' '}, {' ', ','}, {' ', '|'}, {'|', ' '}},
     text::FindAnyPair<BytePair{' ', ' '}, BytePair{' ', ','}, BytePair{' ', '|'},
                       BytePair{'|', ' '}>},
    {{{'\xf5', '\x80'}, {'\xff', '\xfb'}},
     text::FindAnyPair<BytePair{'\xf5', '\x80'}, BytePair{'\xff', '\xfb'}>},
    {{{'a', 'a'}}, text::FindAnyPair<BytePair{'a', 'a'}>},
    {{}, text::FindAnyPair<>},
    {{{'a', 'b'}, {'b', 'a'}}, text::FindAnyPair<BytePair{'a', 'b'}, BytePair{'b', 'a'}>},
    {{{'a', 'b'}, {'c', 'd'}, {'e', 'f'}, {'g', 'h'}, {'i', '\xe1'}},
     text::FindAnyPair<BytePair{'a', 'b'}, BytePair{'c', 'd'}, BytePair{'e', 'f'},
                       BytePair{'g', 'h'}, BytePair{'i', '\xe1'}>},
};

TEST(ByteSearch, FindAnyPairAtEveryPlaceOfEveryLength) {
  for (const PairSet& set : kPairSets) {
    const std::vector<BytePair>& pairs = set.pairs;
    for (const char filler : kFillers) {
      for (std::size_t length = 0; length <= kLongest; ++length) {
        const std::string empty(length, filler);
        ExpectPairsFromEveryPlace(empty, set);
        for (std::size_t i = 0; i < pairs.size(); ++i) {
          const std::string pair{pairs[i].first, pairs[i].second};
          for (std::size_t at = 0; at + 2 <= length; ++at) {
            std::string s = empty;
            s.replace(at, 2, pair);
            ExpectPairsFromEveryPlace(s, set);
            // Another pair of the set (or the same) nearer the end.
            const BytePair& other = pairs[(i + 1) % pairs.size()];
            if (at + 4 <= length) {
              s.replace(length - 2, 2, std::string{other.first, other.second});
              ExpectPairsFromEveryPlace(s, set);
            }
          }
        }
      }
    }
  }
}

// Every place ByteFinder gives, then npos (twice), against repeated plain searches.
void ExpectFinderPlaces(const std::string& s, char byte) {
  text::ByteFinder finder(s, byte);
  for (std::size_t from = 0;; ++from) {
    const std::size_t expected = std::string_view(s).find(byte, from);
    ASSERT_EQ(finder.Next(), expected) << "in '" << s << "' (" << s.size() << ") from " << from;
    if (expected == npos)
      break;
    from = expected;
  }
  EXPECT_EQ(finder.Next(), npos);
}

// Texts of every length over the 64-place windows and the last, shorter one: the byte at each
// place alone, at each place with another at both ends, and nearly everywhere.
TEST(ByteSearch, ByteFinderGivesEveryPlace) {
  for (const char filler : kFillers) {
    for (std::size_t length = 0; length <= 200; ++length) {
      const std::string empty(length, filler);
      ExpectFinderPlaces(empty, '\n');
      std::string every = std::string(length, '\n');
      for (std::size_t at = 0; at < length; ++at) {
        std::string s = empty;
        s[at] = '\n';
        ExpectFinderPlaces(s, '\n');
        s.front() = '\n';
        s.back() = '\n';
        ExpectFinderPlaces(s, '\n');
        every[at] = filler;
        ExpectFinderPlaces(every, '\n');
        every[at] = '\n';
      }
    }
  }
}

// Counts over texts of every length around the sixteen-byte blocks, the steps of four blocks and
// the points where the counts of each lane are added up, the byte everywhere, nowhere, or in
// every third place.
TEST(ByteSearch, CountByteAsStdCount) {
  std::vector<std::size_t> lengths;
  for (std::size_t length = 0; length <= kLongest; ++length)
    lengths.push_back(length);
  for (const std::size_t length : {255 * 16 - 1, 255 * 16, 255 * 16 + 17, 3 * 255 * 16 + 5})
    lengths.push_back(length);
  // Around the steps of four blocks, and around 63 steps (where the counts are added up).
  for (const std::size_t length : {63, 64, 65, 79, 80, 127, 128, 129, 63 * 64 - 1, 63 * 64,
                                   63 * 64 + 1, 63 * 64 + 16, 63 * 64 + 48, 2 * 63 * 64 + 63})
    lengths.push_back(length);
  for (const std::size_t length : lengths) {
    for (const char filler : kFillers) {
      const std::string none(length, filler);
      EXPECT_EQ(text::CountByte(none, '\n'), 0u) << length;
      const std::string all(length, '\n');
      EXPECT_EQ(text::CountByte(all, '\n'), length);
      std::string some = none;
      for (std::size_t at = 1; at < length; at += 3)
        some[at] = '\n';
      EXPECT_EQ(text::CountByte(some, '\n'),
                static_cast<std::size_t>(std::count(some.begin(), some.end(), '\n')))
          << length;
      EXPECT_EQ(text::CountByte(some, filler),
                static_cast<std::size_t>(std::count(some.begin(), some.end(), filler)))
          << length;
    }
  }
}

// Texts of a few bytes that make many near misses: each search against the plain one.
TEST(ByteSearch, SeededRandomTexts) {
  std::mt19937 random(35);
  const std::string alphabet = std::string(" |,ab") + "\xf5\xfb\x80\xff";
  std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
  std::uniform_int_distribution<std::size_t> length_of(0, 64);
  for (int round = 0; round < 400; ++round) {
    std::string s(length_of(random), ' ');
    for (char& c : s)
      c = alphabet[letter(random)];
    std::string pattern(1 + round % 4, ' ');
    for (char& c : pattern)
      c = alphabet[letter(random)];
    ExpectPatternFromEveryPlace(s, pattern);
    for (const PairSet& set : kPairSets)
      ExpectPairsFromEveryPlace(s, set);
    ExpectPairsFromEveryPlace(s, {{{'|', ','}, {'a', '\xf5'}, {'\x80', '\xff'}, {'b', 'b'}},
                                  text::FindAnyPair<BytePair{'|', ','}, BytePair{'a', '\xf5'},
                                                    BytePair{'\x80', '\xff'}, BytePair{'b', 'b'}>});
    ExpectFinderPlaces(s, pattern[0]);
    EXPECT_EQ(text::CountByte(s, pattern[0]),
              static_cast<std::size_t>(std::count(s.begin(), s.end(), pattern[0])));
  }
}

}  // namespace

namespace {

std::size_t PlainFindCrWithoutLf(std::string_view s, std::size_t from) {
  for (std::size_t i = from; i < s.size(); ++i) {
    if (s[i] == '\r' && s.substr(i + 1, 1) != "\n")
      return i;
  }
  return npos;
}

std::size_t PlainFindCrWithoutLfOrByteIn(std::string_view s, std::size_t from, unsigned char low,
                                         unsigned char high) {
  for (std::size_t i = from; i < s.size(); ++i) {
    const auto byte = static_cast<unsigned char>(s[i]);
    if ((s[i] == '\r' && s.substr(i + 1, 1) != "\n") || (byte >= low && byte <= high))
      return i;
  }
  return npos;
}

// The LFs from `from` up to `found` (up to the end for npos).
std::size_t LineFeedsBetween(std::string_view s, std::size_t from, std::size_t found) {
  if (from >= s.size())
    return 0;
  const std::string_view part = s.substr(from, found == npos ? npos : found - from);
  return static_cast<std::size_t>(std::count(part.begin(), part.end(), '\n'));
}

// Texts of CR LF line ends (the common file) with a CR alone, or one before CR LF, or a byte at
// the edges of the range C2-C5 or inside it, at every place, searched from every place; of every
// length to 40, and around the steps of four blocks.
TEST(ByteSearch, FindCrWithoutLfAtEveryPlaceOfEveryLength) {
  std::vector<std::size_t> lengths;
  for (std::size_t length = 0; length <= kLongest; ++length)
    lengths.push_back(length);
  for (const std::size_t length : {63, 64, 65, 66, 80, 81, 128, 129, 130, 145})
    lengths.push_back(length);
  for (const std::string lone : {"\r", "\r\r\n", "\r\xe9", "\xc1", "\xc2", "\xc5", "\xc6"}) {
    for (const std::size_t length : lengths) {
      std::string line_ends;
      while (line_ends.size() < length)
        line_ends += line_ends.size() % 5 == 3 ? "\r\n" : "a";
      line_ends.resize(length);
      for (std::size_t at = 0; at <= length; ++at) {
        std::string s = line_ends;
        s.replace(at, std::min(lone.size(), length - at), lone);
        for (std::size_t from = 0; from <= s.size() + 1; ++from) {
          ASSERT_EQ(text::FindCrWithoutLf(s, from), PlainFindCrWithoutLf(s, from))
              << "'" << s << "' (" << s.size() << ") from " << from;
          const std::size_t found = PlainFindCrWithoutLfOrByteIn(s, from, 0xC2, 0xC5);
          ASSERT_EQ(text::FindCrWithoutLfOrByteIn(s, from, 0xC2, 0xC5), found)
              << "'" << s << "' (" << s.size() << ") from " << from;
          std::size_t line_feeds = 1;
          ASSERT_EQ(text::FindCrWithoutLfOrByteIn(s, from, 0xC2, 0xC5, line_feeds), found);
          ASSERT_EQ(line_feeds, 1 + LineFeedsBetween(s, from, found))
              << "'" << s << "' (" << s.size() << ") from " << from;
        }
      }
    }
  }
}

// A long text counts its LFs on the way, over many steps of its bytes and the counts summed
// between them, up to a place near its end or far in, or to its end.
TEST(ByteSearch, FindCrWithoutLfOrByteInCountsTheLineFeedsOfALongText) {
  std::string lines;
  while (lines.size() < 40000)
    lines += lines.size() % 3 == 0 ? "\n\n\n" : "Sor\r\n";
  for (const std::size_t at : {std::size_t{0}, std::size_t{129}, std::size_t{8191},
                               std::size_t{32768}, std::size_t{39990}, npos}) {
    std::string s = lines;
    if (at != npos)
      s[at] = '\xC3';
    for (const std::size_t from : {std::size_t{0}, std::size_t{1}, std::size_t{200}}) {
      std::size_t line_feeds = 0;
      const std::size_t found = text::FindCrWithoutLfOrByteIn(s, from, 0xC2, 0xC5, line_feeds);
      EXPECT_EQ(found, at != npos && at >= from ? at : npos) << at << " from " << from;
      EXPECT_EQ(line_feeds, LineFeedsBetween(s, from, found)) << at << " from " << from;
    }
  }
}

}  // namespace
