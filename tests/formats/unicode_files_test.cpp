// Subtitle files in Unicode read as the Windows-1250 text they hold: the byte forms a file may
// come in (UTF-16 of either byte order, UTF-32, lines ended by CR alone), a UTF-8 file with
// Windows-1250 bytes or lines in it, the kind told from a file's first lines, and the result-list
// entries that name the rows where decoding had to replace something. Literals are Windows-1250
// bytes; Unicode input is written byte by byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "formats/decode_notes.h"
#include "formats/main_text_input.h"
#include "formats/subtitle_kind.h"
#include "formats/subtitle_parse.h"
#include "platform/text/text.h"

namespace formats {
namespace {

using Lines = std::vector<std::string>;
using namespace std::string_literals;

// ---- Encoders of the fixtures ------------------------------------------------------------------

void PutUnit(char32_t unit, bool big_endian, std::string& out) {
  const char low = static_cast<char>(unit & 0xFF);
  const char high = static_cast<char>(unit >> 8);
  out += big_endian ? high : low;
  out += big_endian ? low : high;
}

// Code points as UTF-16 with its byte-order mark.
std::string Utf16(std::u32string_view text, bool big_endian) {
  std::string bytes;
  PutUnit(0xFEFF, big_endian, bytes);
  for (char32_t cp : text) {
    if (cp < 0x10000) {
      PutUnit(cp, big_endian, bytes);
    } else {
      PutUnit(0xD800 + ((cp - 0x10000) >> 10), big_endian, bytes);
      PutUnit(0xDC00 + ((cp - 0x10000) & 0x3FF), big_endian, bytes);
    }
  }
  return bytes;
}

// Code points as UTF-32 with its byte-order mark.
std::string Utf32(std::u32string_view text, bool big_endian) {
  std::string bytes;
  auto put = [&bytes, big_endian](char32_t value) {
    for (int k = 0; k < 4; ++k) {
      const int shift = big_endian ? 24 - 8 * k : 8 * k;
      bytes += static_cast<char>((value >> shift) & 0xFF);
    }
  };
  put(0xFEFF);
  for (char32_t cp : text)
    put(cp);
  return bytes;
}

// Windows-1250 text as code points.
std::u32string Unicode(std::string_view cp1250) {
  std::u32string out;
  for (char c : cp1250)
    out += text::ToUnicode(static_cast<unsigned char>(c));
  return out;
}

// ---- Byte forms -------------------------------------------------------------------------------

// Every Unicode form is decoded before a line is looked at, and the line ends are decided from
// the file's lines: CR alone ends the lines of a file where most lines end so (also when a CR LF
// was added at its end), and is a line break of its text ("|") inside a line of any other file,
// so that a save and a read give the same lines again.
TEST(UnicodeFiles, ByteFormsAreDecodedBeforeTheirLines) {
  const std::u32string srt = U"1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n";
  const std::string srt_text = "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n";
  struct Case {
    const char* name;
    std::string bytes;
    std::string text;
    TextEncoding encoding;
  };
  using enum TextEncoding;
  const std::vector<Case> cases = {
      {"UTF-16BE, a SubRip file another editor wrote", Utf16(srt, true), srt_text, kUtf16},
      {"UTF-16LE", Utf16(srt, false), srt_text, kUtf16},
      {"UTF-32LE", Utf32(srt, false), srt_text, kUtf32},
      {"UTF-32BE", Utf32(srt, true), srt_text, kUtf32},
      {"UTF-16LE frame-based", Utf16(U"{1}{20}Hi\r\n", false), "{1}{20}Hi\r\n", kUtf16},
      {"UTF-16LE with a blank first line", Utf16(U"\r\n1\r\n", false), "\r\n1\r\n", kUtf16},
      {"old Mac file: CR alone", "1\r00:00:01,000 --> 00:00:02,000\rA\r",
       "1\n00:00:01,000 --> 00:00:02,000\nA\n", kWindows1250},
      {"old Mac file with CR LF at its end", "1\r00:00:01,000 --> 00:00:02,000\rA\r\r\n",
       "1\n00:00:01,000 --> 00:00:02,000\nA\r\n", kWindows1250},
      {"old Mac file in UTF-16LE", Utf16(U"1\r\u0150\r", false), "1\n\xD5\n", kUtf16},
      {"old Mac file in UTF-16BE", Utf16(U"1\r\u0150\r", true), "1\n\xD5\n", kUtf16},
      {"CR inside a line of a file with LF", "{1}{2}a\rb\n", "{1}{2}a|b\n", kWindows1250},
      {"CR inside a line that ends the file", "{1}{2}a\rb", "{1}{2}a\nb", kWindows1250},
      // Windows-1250 letters: the CR alone is found on the way to the letters, before the first
      // of them, right before it, after it, and after a byte that leads UTF-8 Latin letters.
      {"old Mac file with Windows-1250 letters", "1\r\xF5\r\xE9\r", "1\n\xF5\n\xE9\n",
       kWindows1250},
      {"CR alone before the first Windows-1250 letter", "{1}{2}a\rb\n{3}{4}\xE9\n",
       "{1}{2}a|b\n{3}{4}\xE9\n", kWindows1250},
      {"CR alone right before the first Windows-1250 letter", "{1}{2}a\r\xE9\n", "{1}{2}a|\xE9\n",
       kWindows1250},
      {"CR alone after a Windows-1250 letter", "{1}{2}\xE9\r\n{3}{4}a\rb\n",
       "{1}{2}\xE9\r\n{3}{4}a|b\n", kWindows1250},
      {"CR alone after a UTF-8 lead byte", "{1}{2}\xC3x\r\n{3}{4}\xC3y\rb\n",
       "{1}{2}\xC3x\r\n{3}{4}\xC3y|b\n", kWindows1250},
      {"CR CR LF is one line end", "1\r\r\n2\r\r\n", "1\r\n2\r\n", kWindows1250},
      {"CR LF stays", "1\r\n", "1\r\n", kWindows1250},
      {"no line end at all", "{1}{2}a", "{1}{2}a", kWindows1250},
      {"UTF-8 with a byte-order mark and CR alone", "\xEF\xBB\xBF{1}{2}a\r{3}{4}b",
       "{1}{2}a\n{3}{4}b", kUtf8},
      {"nothing", "", "", kWindows1250},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SubtitleText read = DecodeSubtitleBytes(c.bytes);
    EXPECT_EQ(read.decoded.text, c.text);
    EXPECT_EQ(read.encoding, c.encoding);
    // Read again as it was read, the text stays.
    EXPECT_EQ(DecodeSubtitleBytes(read.decoded.text).decoded.text, c.text);
  }
}

// The places of what decoding replaced follow the text when line ends are made shorter.
TEST(UnicodeFiles, ReplacedCharactersKeepTheirPlacesWhenLineEndsChange) {
  // "ș\r\r\nș\rș": CR CR LF loses a CR, the CR alone becomes LF (CR is the most common end).
  const SubtitleText read =
      DecodeSubtitleBytes("\xEF\xBB\xBF\xC8\x99\r\r\n\xC8\x99\r\xC8\x99\r\xC8\x99");
  EXPECT_EQ(read.decoded.text, "\xBA\r\n\xBA\n\xBA\n\xBA");
  using Kind = text::Substitution::Kind;
  EXPECT_EQ(read.decoded.substitutions,
            (std::vector<text::Substitution>{{0, 0x219, Kind::kReplaced},
                                             {3, 0x219, Kind::kReplaced},
                                             {5, 0x219, Kind::kReplaced},
                                             {7, 0x219, Kind::kReplaced}}));
}

// A UTF-8 file edited with a Windows-1250 editor: the bytes that are no UTF-8 are the letters
// they are in Windows-1250, each noted. Without a byte-order mark, a file put together from a
// UTF-8 file and a Windows-1250 file reads each line that is UTF-8 as UTF-8 and each other line as
// the Windows-1250 text it is, its bytes from 80 on noted; a line that holds both is no UTF-8, and
// Windows-1250 text alone, also where a line of it is well-formed UTF-8 by chance, is read as it
// is.
TEST(UnicodeFiles, Windows1250BytesInAUtf8FileAreReadAsTheirLetters) {
  const std::string crazy_utf8 = "\xC5\x91r\xC3\xBClt";  // őrült
  const std::string crazy_1250 = "\xF5r\xFClt";          // őrült
  struct Case {
    const char* name;
    std::string bytes;
    bool utf8;
    std::string text;
    std::vector<text::Substitution> substitutions;
  };
  using Kind = text::Substitution::Kind;
  const std::vector<Case> cases = {
      {"with a byte-order mark",
       "\xEF\xBB\xBF" + crazy_utf8 + " and " + crazy_1250,
       true,
       "őrült and őrült",
       {{10, 0xF5, Kind::kRawByte}, {12, 0xFC, Kind::kRawByte}}},
      {"without a byte-order mark", crazy_utf8 + " and " + crazy_1250, false, "", {}},
      {"a letter the code page lacks beside them",
       "\xEF\xBB\xBF"
       "a\xC8\x99\xF5",
       true,
       "a\xBA\xF5",
       {{1, 0x0219, Kind::kReplaced}, {2, 0xF5, Kind::kRawByte}}},
      {"a UTF-8 line and a Windows-1250 line",
       "\xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91\r\ncaf\xE9\r\n",
       true,
       "árvíztűrő\r\ncafé\r\n",
       {{14, 0xE9, Kind::kWindows1250Line}}},
      {"a Windows-1250 line first; every byte of it noted, a well-formed pair too",
       "\xF5r\xC3\xA1\n\xC5\x91\n",
       true,
       "őrĂˇ\nő\n",
       {{0, 0xF5, Kind::kWindows1250Line},
        {2, 0xC3, Kind::kWindows1250Line},
        {3, 0xA1, Kind::kWindows1250Line}}},
      {"lines ended by CR alone, a byte-order mark inside a UTF-8 line",
       "a\xEF\xBB\xBF\xC3\xA9\r\xE9\r",
       true,
       "aé\ré\r",
       {{3, 0xE9, Kind::kWindows1250Line}}},
      {"a UTF-8 line of letters the code page lacks beside them",
       "\xC3\xA9 \xC8\x99\n\xE9\n",
       true,
       "é \xBA\né\n",
       {{2, 0x0219, Kind::kReplaced}, {4, 0xE9, Kind::kWindows1250Line}}},
      {"Windows-1250 text alone", "\xF5r\xFClt\r\n\xE1rv\xEDz\r\n", false, "", {}},
      {"Windows-1250 text with a line that is well-formed UTF-8 by chance (É, a no-break space)",
       "H\xC9\xA0\r\n\xF5\r\n",
       false,
       "",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<text::DecodedText> decoded = DecodeIfUtf8Text(c.bytes);
    ASSERT_EQ(decoded.has_value(), c.utf8);
    if (!decoded)
      continue;
    EXPECT_EQ(decoded->text, c.text);
    EXPECT_EQ(decoded->substitutions, c.substitutions);
  }
}

// A UTF-8 line is found wherever it stands after the Windows-1250 text, and a byte that may lead
// a UTF-8 letter but leads none there ("Ă" before a letter) makes no line UTF-8.
TEST(UnicodeFiles, AUtf8LineIsFoundWhereverItStands) {
  for (std::size_t before = 0; before < 300; ++before) {
    SCOPED_TRACE(before);
    const std::string windows1250 = "\xE9" + std::string(before, 'x') + "\n";
    const std::optional<text::DecodedText> mixed = DecodeIfUtf8Text(windows1250 + "\xC3\xA1\n");
    ASSERT_TRUE(mixed.has_value());
    EXPECT_EQ(mixed->text, windows1250 + "á\n");
    EXPECT_FALSE(DecodeIfUtf8Text(windows1250 + "\xC3x\n").has_value());
  }
}

// Any Windows-1250 text written as UTF-8 (with or without a byte-order mark), UTF-16 or UTF-32
// of either byte order is read back to the same bytes, with nothing noted. NUL (a stray NUL is
// dropped from UTF-16) and CR (a line end where a file has no LF) are left out of the texts.
TEST(UnicodeFiles, AnyWindows1250TextComesBackFromEveryUnicodeForm) {
  std::mt19937 random(20250);
  std::uniform_int_distribution<int> length(0, 120);
  std::uniform_int_distribution<int> byte(1, 255);
  for (int round = 0; round < 400; ++round) {
    std::string cp1250;
    for (int n = length(random); n > 0; --n) {
      const char c = static_cast<char>(byte(random));
      if (c != '\r')
        cp1250 += c;
    }
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string utf8 = text::Cp1250ToUtf8(cp1250);
    for (const std::string& bytes : {utf8, "\xEF\xBB\xBF" + utf8}) {
      const std::optional<text::DecodedText> decoded = DecodeIfUtf8Text(bytes);
      // Plain ASCII without a mark is no UTF-8 and is read as it is: the same bytes.
      EXPECT_EQ(decoded ? decoded->text : bytes, cp1250);
      if (decoded) {
        EXPECT_TRUE(decoded->substitutions.empty());
      }
    }
    const std::u32string unicode = Unicode(cp1250);
    const std::pair<std::string, TextEncoding> forms[] = {
        {Utf16(unicode, false), TextEncoding::kUtf16},
        {Utf16(unicode, true), TextEncoding::kUtf16},
        {Utf32(unicode, false), TextEncoding::kUtf32},
        {Utf32(unicode, true), TextEncoding::kUtf32}};
    for (const auto& [bytes, encoding] : forms) {
      const SubtitleText read = DecodeSubtitleBytes(bytes);
      EXPECT_EQ(read.encoding, encoding);
      EXPECT_EQ(read.decoded.text, cp1250);
      EXPECT_TRUE(read.decoded.substitutions.empty());
    }
  }
}

// ---- The kind from the first lines ------------------------------------------------------------

// The kind judged from a file's first bytes is the kind the whole read finds, whatever follows
// them: random files of lines that show kinds and lines that do not, in every byte form, with
// every line end, cut at every byte.
TEST(UnicodeFiles, TheFirstLinesTellTheKindTheWholeReadFinds) {
  const std::vector<std::string> lines = {
      "", "1", " 2 ", "{1}{2}a", "00:00:01,000 --> 00:00:02,000", "00:00:01.00,00:00:02.00", "text",
      "\xE1rv\xEDz", "-3", "x\ry", "\xF5\r1",
      // Taken as they are, a byte-order mark before a number, and a letter that is UTF-8 too.
      "\xEF\xBB\xBF"
      "1",
      "\xC3\xA1"};
  const std::vector<std::string> line_ends = {"\r\n", "\n", "\r", "\r\r\n"};
  std::mt19937 random(44);
  std::uniform_int_distribution<std::size_t> pick_line(0, lines.size() - 1);
  std::uniform_int_distribution<std::size_t> pick_end(0, line_ends.size() - 1);
  std::uniform_int_distribution<int> line_count(1, 6);
  std::uniform_int_distribution<int> form(0, 6);
  // Files whose first lines read as what follows them decides.
  std::vector<std::string> files = {
      // UTF-8 as a whole: the mark inside is dropped, and "1" shows SubRip before the frame line.
      "text\r\n\xEF\xBB\xBF"
      "1\r\n{1}{2}a\r\n\xC3\xA1\r\n",
      // Windows-1250 as a whole: the same line shows nothing.
      "text\r\n\xEF\xBB\xBF"
      "1\r\n{1}{2}a\r\n\xE1\r\n",
      // Most lines end in CR alone: the first line is "1"; with LF more common, "1|{1}{2}a".
      "1\r{1}{2}a\r\n00:00:01,000 --> 00:00:02,000\r\n",
      "1\r{1}{2}a\r00:00:01,000 --> 00:00:02,000\r",
  };
  for (int round = 0; round < 3000; ++round) {
    std::string cp1250;
    for (int n = line_count(random); n > 0; --n)
      cp1250 += lines[pick_line(random)] + line_ends[pick_end(random)];
    std::string bytes;
    switch (form(random)) {
      case 0:
        bytes = cp1250;
        break;
      case 1:
        bytes = text::Cp1250ToUtf8(cp1250);
        break;
      case 2:
        bytes = "\xEF\xBB\xBF" + text::Cp1250ToUtf8(cp1250);
        break;
      case 3:
        bytes = Utf16(Unicode(cp1250), false);
        break;
      case 4:
        bytes = Utf16(Unicode(cp1250), true);
        break;
      case 5:
        bytes = Utf32(Unicode(cp1250), false);
        break;
      default:
        bytes = Utf32(Unicode(cp1250), true);
        break;
    }
    files.push_back(std::move(bytes));
  }
  int told = 0;
  for (const std::string& bytes : files) {
    SCOPED_TRACE(bytes);
    const std::string kind = ParseSubtitle(bytes, testing::MainText(), {}).kind;
    EXPECT_EQ(KindOfSubtitleBytes(bytes), kind);
    for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
      const std::optional<std::string> first =
          KindOfFirstLines(std::string_view(bytes).substr(0, cut));
      if (first) {
        EXPECT_EQ(*first, kind) << "cut at " << cut;
        ++told;
      }
    }
  }
  // Most cuts after the first line tell it.
  EXPECT_GT(told, 10000);
}

// ---- The entries that name the rows ----------------------------------------------------------

using testing::MainText;

Lines TextsOf(const ReadResult& read) {
  Lines texts;
  for (std::size_t i = 0; i < read.rows.size(); ++i)
    texts.emplace_back(read.rows[i].text);
  return texts;
}

Lines EntriesOf(const ReadResult& read) {
  return Lines(read.entries.begin(), read.entries.end());
}

const Lines kUtf8Notice = {"",
                           std::string(49, '!'),
                           "Ez a felirat UTF-8-as file-ból lett betöltve!!!",
                           "Kérem mentse el a file-t!",
                           "Mentéskor Windows-1250-es kódolású lesz!",
                           std::string(49, '!')};
const Lines kUtf16Notice = {"", std::string(49, '!'),
                            "Ez a felirat Unicode-os file-ból lett betöltve!!!",
                            "Kérem mentse el a file-t!", std::string(49, '!')};

Lines Replaced(int row, const std::string& list, const std::string& line) {
  return {"", "Hiba oka: a Windows-1250 kódlapban nem létező karakter -> cserélve",
          "Ebben a sorban fordult elő a hiba: " + std::to_string(row),
          "Cserélt karakterek: " + list, "A sor: " + line};
}

Lines RawBytes(int row, const std::string& list, const std::string& line) {
  return {"", "Hiba oka: nem UTF-8 bájt -> Windows-1250 betűként beolvasva",
          "Ebben a sorban fordult elő a hiba: " + std::to_string(row), "Beolvasott bájtok: " + list,
          "A sor: " + line};
}

Lines Windows1250Line(int row, const std::string& list, const std::string& line) {
  return {"", "Hiba oka: nem UTF-8 sor -> Windows-1250 szövegként beolvasva",
          "Ebben a sorban fordult elő a hiba: " + std::to_string(row), "Beolvasott bájtok: " + list,
          "A sor: " + line};
}

Lines Concat(std::vector<Lines> parts) {
  Lines all;
  for (const Lines& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(UnicodeFiles, EveryRowWithAReplacedCharacterIsNamed) {
  const std::string senor = "Se\xC3\xB1or ni\xC3\xB1o";  // Señor niño
  const std::string note = "\xE2\x99\xAA";               // ♪
  const std::string romanian = "\xC8\x98i \xC8\x9B";     // Și ț
  struct Case {
    const char* name;
    std::string bytes;
    ReadInput input;
    std::string kind;
    Lines texts;
    Lines second_texts;
    Lines entries;
  };
  ReadInput second = MainText();
  second.second_text = true;
  second.row_count = 3;
  second.current_row = 1;
  const std::vector<Case> cases = {
      {"a SubRip file in UTF-8 with a Spanish line and a song line",
       "1\n00:00:01,000 --> 00:00:02,000\nplain\n\n2\n00:00:03,000 --> 00:00:04,000\n" + senor +
           "\n" + note + " la\n\n3\n00:00:05,000 --> 00:00:06,000\n" + romanian + "\n",
       MainText(),
       "2",
       {"plain", "Senor nino|? la", "\xAAi \xFE"},
       {},
       Concat({kUtf8Notice, Replaced(2, "U+00F1->n", "Senor nino"),
               Replaced(2, "U+266A->?", "? la"),
               Replaced(3, "U+0218->\xAA, U+021B->\xFE", "\xAAi \xFE")})},
      {"a frame-based file in UTF-8 with a byte-order mark and Windows-1250 bytes",
       "\xEF\xBB\xBF{1}{2}ok\n{3}{4}\xC5\x91r\xC3\xBClt and \xF5r\xFClt\n",
       MainText(),
       "1",
       {"ok", "őrült and őrült"},
       {},
       Concat({kUtf8Notice, RawBytes(2, "F5->ő, FC->ü", "{3}{4}őrült and őrült")})},
      {"a SubRip file put together from a UTF-8 file and a Windows-1250 file",
       "1\r\n00:00:01,000 --> 00:00:02,000\r\n\xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91\r\n\r\n2\r\n"
       "00:00:03,000 --> 00:00:04,000\r\ncaf\xE9\r\n",
       MainText(),
       "2",
       {"árvíztűrő", "café"},
       {},
       Concat({kUtf8Notice, Windows1250Line(2, "E9->é", "café")})},
      {"a SubRip file in UTF-16BE",
       Utf16(U"1\r\n00:00:01,000 --> 00:00:02,000\r\n\u03B1\u03B2\r\n", true),
       MainText(),
       "3",
       {"??"},
       {},
       Concat({kUtf16Notice, Replaced(1, "U+03B1->?, U+03B2->?", "??")})},
      {"a second text names the rows it goes to",
       "{1}{2}a\n{3}{4}" + senor + "\n{5}{6}c\n",
       second,
       "1",
       {},
       {"a", "Senor nino", "c"},
       Concat({kUtf8Notice, Replaced(2, "U+00F1->n", "{3}{4}Senor nino")})},
      {"a SubRip second text",
       "1\n00:00:01,000 --> 00:00:02,000\na\n\n2\n00:00:03,000 --> "
       "00:00:04,000\n" +
           senor + "\n",
       second,
       "2",
       {},
       {"a", "Senor nino"},
       Concat({kUtf8Notice, Replaced(2, "U+00F1->n", "Senor nino")})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadResult read = ParseSubtitle(c.bytes, c.input, {});
    EXPECT_EQ(read.kind, c.kind);
    EXPECT_EQ(TextsOf(read), c.texts);
    EXPECT_EQ(read.second_texts, c.second_texts);
    EXPECT_EQ(EntriesOf(read), c.entries);
    EXPECT_TRUE(read.letters_replaced);
  }
}

TEST(UnicodeFiles, AFileReadWholeNamesNoRow) {
  for (const std::string& bytes :
       {"{1}{2}\xC5\x91r\xC3\xBClt\n"s, "\xEF\xBB\xBF{1}{2}a\n"s, "{1}{2}\xF5r\xFClt\n"s}) {
    const ReadResult read = ParseSubtitle(bytes, MainText(), {});
    EXPECT_FALSE(read.letters_replaced);
  }
}

// Old Mac files and UTF-16BE files were refused or read as one line.
TEST(UnicodeFiles, CrAloneAndUtf16BigEndianAreReadWhole) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string kind;
    Lines texts;
  };
  const std::vector<Case> cases = {
      {"SubRip ended by CR alone",
       "1\r00:00:01,000 --> 00:00:02,000\rOne\r\r2\r00:00:03,000 --> 00:00:04,000\rTwo\r",
       "2",
       {"One", "Two"}},
      {"frame-based ended by CR alone", "{0}{25}First\r{50}{75}Second", "1", {"First", "Second"}},
      {"UTF-16BE SubRip",
       Utf16(U"1\r\n00:00:01,000 --> 00:00:02,000\r\n\u0150r\r\n\r\n2\r\n00:00:03,000 --> "
             U"00:00:04,000\r\nB\r\n",
             true),
       "3",
       {"Őr", "B"}},
      {"UTF-32LE SubRip", Utf32(U"1\n00:00:01,000 --> 00:00:02,000\nA\n", false), "3", {"A"}},
      {"UTF-32BE SubRip", Utf32(U"1\n00:00:01,000 --> 00:00:02,000\nA\n", true), "3", {"A"}},
      {"UTF-16LE ended by CR alone",
       Utf16(U"1\r00:00:01,000 --> 00:00:02,000\rA\r", false),
       "3",
       {"A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ReadResult read = ParseSubtitle(c.bytes, MainText(), {});
    EXPECT_EQ(read.kind, c.kind);
    EXPECT_EQ(TextsOf(read), c.texts);
    EXPECT_FALSE(read.stopped);
  }
}

TEST(UnicodeFiles, CodePointsAreNamedInHex) {
  EXPECT_EQ(CodePointText(0xF1), "U+00F1");
  EXPECT_EQ(CodePointText(0x266A), "U+266A");
  EXPECT_EQ(CodePointText(0x1F600), "U+01F600");
}

}  // namespace
}  // namespace formats
