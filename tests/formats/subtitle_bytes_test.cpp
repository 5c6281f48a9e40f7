// The byte forms a subtitle file may come in, read as the Windows-1250 text they hold.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/subtitle_kind.h"

namespace {

// A value comes back only for bytes read as UTF-8, by their byte-order mark or by multi-byte
// sequences, and it then holds the Windows-1250 text. Windows-1250 bytes, plain ASCII and empty
// input give none.
TEST(SubtitleBytes, Utf8BytesAreDecodedAndOthersLeftAsTheyAre) {
  struct Case {
    const char* name;
    std::string bytes;
    bool utf8;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"a byte-order mark is dropped",
       "\xEF\xBB\xBF"
       "abc",
       true, "abc"},
      {"multi-byte letters without a mark", "\xC3\xA9rt\xC3\xA9k", true, "\xE9rt\xE9k"},
      {"Windows-1250 letters stay", "\xE9rt\xE9k", false, "\xE9rt\xE9k"},
      {"plain ASCII stays", "abc", false, "abc"},
      {"nothing", "", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<text::DecodedText> decoded = formats::DecodeIfUtf8Text(c.bytes);
    EXPECT_EQ(decoded.has_value(), c.utf8);
    // With no value, the bytes themselves are what the text is checked against.
    EXPECT_EQ(decoded ? decoded->text : c.bytes, c.text);
  }
}

}  // namespace
