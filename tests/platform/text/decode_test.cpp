// Unicode text read as Windows-1250: the close letters that stand in for the characters the
// code page lacks, and the bytes of a UTF-8 text that are no UTF-8 read as the letters they are.
// Literals here are Windows-1250 bytes; UTF-8 input is written byte by byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/text/text.h"

namespace {

using text::Substitution;
using Kind = text::Substitution::Kind;

TEST(CloseLetters, ACharacterTheCodePageLacksGetsItsPlainTwinOrNone) {
  struct Case {
    const char* name;
    char32_t code_point;
    std::optional<unsigned char> letter;
  };
  const std::vector<Case> cases = {
      {"Romanian s with comma below", 0x0219, 0xBA},  // ş
      {"Romanian t with comma below", 0x021B, 0xFE},  // ţ
      {"Romanian capital S with comma below", 0x0218, 0xAA},
      {"Romanian capital T with comma below", 0x021A, 0xDE},
      {"Spanish n with tilde", 0x00F1, 'n'},
      {"Spanish capital N with tilde", 0x00D1, 'N'},
      {"French e with grave", 0x00E8, 'e'},
      {"Hungarian o written with a Latin-1 tilde", 0x00F5, 0xF5},       // ő
      {"Hungarian u written with a Latin-1 circumflex", 0x00FB, 0xFB},  // ű
      {"inverted question mark", 0x00BF, '?'},
      {"minus sign", 0x2212, '-'},
      {"prime", 0x2032, '\''},
      {"thin space", 0x2009, ' '},
      {"narrow no-break space", 0x202F, 0xA0},
      {"figure dash", 0x2012, 0x96},  // –
      {"eighth note", 0x266A, std::nullopt},
      {"Greek alpha", 0x03B1, std::nullopt},
      {"Cyrillic a", 0x0430, std::nullopt},
      {"emoji", 0x1F600, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(text::CloseCp1250Letter(c.code_point), c.letter);
  }
}

TEST(LenientUtf8, ReplacedCharactersAndForeignBytesAreNotedWhereTheyStand) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string text;
    std::vector<Substitution> substitutions;
  };
  const std::vector<Case> cases = {
      {"Spanish: two letters the code page lacks",
       "Se\xC3\xB1or ni\xC3\xB1o",
       "Senor nino",
       {{2, 0xF1, Kind::kReplaced}, {8, 0xF1, Kind::kReplaced}}},
      {"Romanian: comma below becomes cedilla",
       "\xC8\x98i \xC8\x9B",
       "\xAAi \xFE",
       {{0, 0x0218, Kind::kReplaced}, {3, 0x021B, Kind::kReplaced}}},
      {"a song line: the note has no twin",
       "\xE2\x99\xAA la",
       "? la",
       {{0, 0x266A, Kind::kReplaced}}},
      {"an emoji is one character", "a\xF0\x9F\x98\x80", "a?", {{1, 0x1F600, Kind::kReplaced}}},
      {"a UTF-8 text edited with a Windows-1250 editor",
       "\xC5\x91r\xC3\xBClt \xC3\xA9s \xF5r\xFClt",
       "őrült és őrült",
       {{9, 0xF5, Kind::kRawByte}, {11, 0xFC, Kind::kRawByte}}},
      {"a lead byte and a continuation byte that make no character",
       "\xE9\x80x",
       "\xE9\x80x",
       {{0, 0xE9, Kind::kRawByte}, {1, 0x80, Kind::kRawByte}}},
      {"every letter of the code page comes through",
       "\xC5\x90\xE2\x80\x9E\xE2\x82\xAC",
       "Ő„€",
       {}},
      {"a question mark is no replacement", "mi?", "mi?", {}},
      // Letters followed by combining accents (as some systems save them) are composed first.
      {"decomposed accents", "Ke\xCC\x81sz Szo\xCC\x8Bke", "Kész Szőke", {}},
      {"decomposed capitals", "O\xCC\x88 U\xCC\x8B A\xCC\x81", "Ö Ű Á", {}},
      {"a composed letter the code page lacks gets its twin",
       "n\xCC\x83o",
       "no",
       {{0, 0xF1, Kind::kReplaced}}},
      {"an accent that composes with nothing", "x\xCC\x81y", "x?y", {{1, 0x0301, Kind::kReplaced}}},
      {"an accent at the start, and after a foreign byte",
       "\xCC\x81"
       "a\xF5\xCC\x81",
       "?aő?",
       {{0, 0x0301, Kind::kReplaced}, {2, 0xF5, Kind::kRawByte}, {3, 0x0301, Kind::kReplaced}}},
      {"an accent after a character beyond the code page",
       "\xCE\xB1\xCC\x81"
       "e\xCC\x81",
       "?é",
       {{0, 0x03AC, Kind::kReplaced}}},
      {"nothing", "", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const text::DecodedText decoded = text::DecodeUtf8Leniently(c.utf8);
    EXPECT_EQ(decoded.text, c.text);
    EXPECT_EQ(decoded.substitutions, c.substitutions);
  }
}

// A letter composes with the marks after it up to the thirtieth, as Unicode's stream-safe text
// cuts a run of marks: a mark after that stands on its own (so that a line of a great many marks
// is read in linear time).
TEST(LenientUtf8, ARunOfMarksComposesWithItsLetterUpToTheThirtiethMark) {
  const std::string grave_below = "\xCC\x96";  // U+0316, ordered before an acute
  const std::string acute = "\xCC\x81";        // U+0301
  const auto marks = [&](int count) {
    std::string run;
    for (int i = 0; i < count; ++i)
      run += grave_below;
    return run;
  };
  struct Case {
    const char* name;
    std::string utf8;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"the acute is the thirtieth mark", "e" + marks(29) + acute + "x",
       "é" + std::string(29, '?') + "x"},
      {"the acute is the thirty-first mark", "e" + marks(30) + acute + "x",
       "e" + std::string(31, '?') + "x"},
      {"a longer run is cut again after every thirty marks",
       "e" + marks(30) + acute + marks(30) + acute, "e" + std::string(62, '?')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const text::DecodedText decoded = text::DecodeUtf8Leniently(c.utf8);
    EXPECT_EQ(decoded.text, c.text);
    EXPECT_EQ(decoded.substitutions.size(),
              static_cast<std::size_t>(std::count(c.text.begin(), c.text.end(), '?')));
  }
}

}  // namespace
