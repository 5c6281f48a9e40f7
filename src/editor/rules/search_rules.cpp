/*
 * Matches a search text against one row text for the editor's search box, the detailed search and
 * the replace window, and rebuilds a row for a replacement. Each match folds the search and the
 * row the same way (ASCII lower case, in the search box the accented capitals too, optionally line
 * breaks as blanks) and then takes a 1-based position from text::Pos or text::PosFrom. Because
 * every folding keeps the length, a position in the folded text is also a position in the row
 * text, which ReplaceAt and the memo selection rely on.
 */
#include "editor/rules/search_rules.h"

#include "platform/text/text.h"

namespace editor::rules {

bool IsHungarianLetter(char c) {
  return kHungarianLetters.find(c) != std::string_view::npos;
}

bool IsWholeWordMatch(int pos, int length, std::string_view text) {
  // A position below 1 is no match at all, so it is never a whole word.
  if (pos < 1)
    return false;
  const int before = pos - 1;
  const int after = pos + length;
  // With pos 1 there is no character before, and a match at the end puts `after` past the length,
  // so the edges count as non-letters: in "a cat", pos 3 and length 3 give before 2 (a blank) and
  // after 6, past the length 5, so true.
  if (before >= 1 && IsHungarianLetter(text::CharAt(text, before)))
    return false;
  if (after <= text::Length(text) && IsHungarianLetter(text::CharAt(text, after)))
    return false;
  return true;
}

std::string BreaksAsBlanks(std::string_view row_text) {
  std::string result(row_text);
  for (char& c : result) {
    if (c == '|')
      c = ' ';
  }
  return result;
}

namespace {

std::string EditorFolded(std::string_view row_text, bool ignore_breaks) {
  return text::FoldHungarianCapitals(ignore_breaks ? BreaksAsBlanks(row_text)
                                                   : std::string(row_text));
}

std::string CaseFolded(std::string_view s, bool case_sensitive) {
  return case_sensitive ? std::string(s) : text::LowerCase(s);
}

int CountBreaks(std::string_view row_text, int from, int count) {
  int breaks = 0;
  // Positions are 1-based, as text::CharAt takes them; the run covers from to from + count - 1.
  for (int i = from; i < from + count; ++i) {
    if (text::CharAt(row_text, i) == '|')
      ++breaks;
  }
  return breaks;
}

}  // namespace

int EditorSearchPos(std::string_view row_text, std::string_view search, bool ignore_breaks) {
  return text::Pos(text::FoldHungarianCapitals(search), EditorFolded(row_text, ignore_breaks));
}

MemoSelection EditorSearchSelection(std::string_view row_text, std::string_view search,
                                    bool ignore_breaks) {
  const int length = text::Length(search);
  // A plain lower-cased match is tried first; when it is found, spanned_breaks stays 0.
  int pos = text::Pos(text::LowerCase(search), text::LowerCase(row_text));
  int spanned_breaks = 0;
  if (pos == 0) {
    // Both foldings keep the length, so the folded position is the row text's position.
    pos = EditorSearchPos(row_text, search, ignore_breaks);
    if (pos == 0)
      return {};
    spanned_breaks = CountBreaks(row_text, pos, length);
  }
  // Each break before the match is one more char in the memo, whose breaks are CR LF, and the -1
  // makes the start 0-based: "ab|cd" with "cd" gives pos 4 and one break before it, so start 4 in
  // "ab\r\ncd". With ignore_breaks, "b c" in "ab|cd" is found only folded, at 2, spanning one
  // break, so start 1 and length 4.
  const int breaks_before = CountBreaks(row_text, 1, pos - 1);
  return {pos + breaks_before - 1, length + spanned_breaks};
}

bool DetailedSearchMatches(std::string_view row_text, std::string_view search,
                           const DetailedSearchOptions& options) {
  const std::string s = CaseFolded(search, options.case_sensitive);
  std::string t = CaseFolded(row_text, options.case_sensitive);
  if (options.ignore_breaks)
    t = BreaksAsBlanks(t);
  const int pos = text::Pos(s, t);
  if (pos == 0)
    return false;
  // Whole-word mode tests only the first occurrence, and tests it on the folded text.
  return !options.whole_word || IsWholeWordMatch(pos, text::Length(s), t);
}

int ReplaceSearchPos(std::string_view row_text, std::string_view search, bool case_sensitive,
                     int from) {
  return text::PosFrom(CaseFolded(search, case_sensitive), CaseFolded(row_text, case_sensitive),
                       from);
}

bool FindNextMatches(std::string_view row_text, std::string_view search, bool case_sensitive,
                     bool at_row_start) {
  const int pos = ReplaceSearchPos(row_text, search, case_sensitive);
  // At the row start only a match at position 1 counts.
  return at_row_start ? pos == 1 : pos > 0;
}

std::string ReplaceAt(std::string_view text, int pos, int length, std::string_view replacement) {
  std::string result(text);
  // Deleting before inserting makes the replacement begin at pos, where the removed characters
  // began.
  text::Delete(result, pos, length);
  text::Insert(replacement, result, pos);
  return result;
}

bool ReplaceFirst(std::string_view row_text, std::string_view search, std::string_view replacement,
                  std::string& result) {
  // Case is always ignored here; lower-casing keeps the length, so pos and the search's length
  // mark the row text's own characters.
  const int pos = ReplaceSearchPos(row_text, search, false);
  if (pos == 0)
    return false;
  result = ReplaceAt(row_text, pos, text::Length(search), replacement);
  return true;
}

ReplaceAllScope ReplaceAllScopeFor(std::string_view search, std::string_view replacement,
                                   bool case_sensitive) {
  const std::string s = CaseFolded(search, case_sensitive);
  const std::string r = CaseFolded(replacement, case_sensitive);
  // An empty search always gives kEveryOccurrence. With case ignored, "Cat" to "CATS" folds to
  // "cat" and "cats" and gives kFirstOnly; "cat" to "dog" gives kEveryOccurrence.
  if (!s.empty() && (r.starts_with(s) || r.ends_with(s)))
    return ReplaceAllScope::kFirstOnly;
  return ReplaceAllScope::kEveryOccurrence;
}

}  // namespace editor::rules
