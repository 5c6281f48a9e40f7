/*
 * Converts between Windows-1250 display text and file-system paths. Finds the path a box's text
 * stands for, using the offered path while the box still shows its text.
 */
#include "formats/document_path.h"

#include "platform/text/text.h"

namespace formats {

std::filesystem::path PathOfText(std::string_view shown) {
  return std::filesystem::path(text::Cp1250ToUtf8(shown));
}

std::string TextOfPath(const std::filesystem::path& path) {
  return text::Utf8ToCp1250(path.string());
}

ShownPath PathShownIn(std::string_view box_text, const ShownPath& offered) {
  // Matching against the offered path's text keeps a path whose shown form turned characters into
  // "?" from being rebuilt from that text.
  if (!offered.empty() && box_text == offered.Text())
    return offered;
  return ShownPath(PathOfText(box_text));
}

std::string LowerCaseExtension(std::string_view shown_path) {
  const size_t slash = shown_path.rfind('/');
  const std::string_view name =
      slash == std::string_view::npos ? shown_path : shown_path.substr(slash + 1);
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos)
    return {};
  return text::LowerCase(name.substr(dot));
}

}  // namespace formats
