/*
 * Runs the general fixer's 32 rules over one row's working text, in the order of kRules, through
 * the logged edit helpers; most rules edit only the first occurrence of each of their patterns. A
 * FixerTurn carries the working text, a flag that rule 3 leaves for rule 4, and a cached
 * TextContents byte set. The set is taken again only when the findings count has moved since the
 * last look. RunFixerTurn skips a rule whose needed bytes the text lacks, and Find skips a pattern
 * with a byte the text lacks. A rule that leaves the row empty sets row_deleted, which ends the
 * turn.
 */
#include "corrections/rules/general_fixer.h"

#include <array>
#include <optional>

#include "platform/text/text.h"

namespace corrections::rules {

namespace {

// Single-byte marks searched for by rules 16 and 27. Like every pattern, each byte must be in
// kSearchedBytes, or the consteval Pattern constructor stops the build.
constexpr Pattern kLeftDoubleQuote("\x93");
constexpr Pattern kRightDoubleQuote("\x94");
constexpr Pattern kLeftSingleQuote("\x91");
constexpr Pattern kRightSingleQuote("\x92");
constexpr Pattern kEllipsis("\x85");

// A '\0' character never counts as a member, whatever the set holds.
bool OneOf(char c, std::string_view set) {
  return c != '\0' && set.find(c) != std::string_view::npos;
}

// Find and ContentsOf run dozens of times a turn: inlined, a pattern the text cannot hold
// costs a few instructions.
[[gnu::always_inline]] inline const TextContents& ContentsOf(FixerTurn& t) {
  // The cache relies on every edit counting a finding: an unchanged count means the text is as it
  // was when the bits were taken. contents_findings starts at -1, so the first call of a turn
  // always takes them.
  if (t.contents_findings != t.working.findings) {
    t.contents.Take(t.working.text);
    t.contents_findings = t.working.findings;
  }
  return t.contents;
}

// The first occurrence of `pattern` in the working text, 0 when absent; a pattern with a byte
// the text does not hold is not searched for.
[[gnu::always_inline]] inline int Find(FixerTurn& t, const Pattern& pattern) {
  // MayHold fails only when some byte of the pattern is certainly absent. A pass still needs the
  // real search, because the bits say nothing of order or adjacency.
  if (!ContentsOf(t).MayHold(pattern))
    return 0;
  return pattern.FirstIn(t.working.text);
}

// At the start, or after a blank or a line break.
bool StartsWord(const WorkingText& w, int pos) {
  // Both a blank and '|' count as word separators. Position 1 counts as a start without looking at
  // a preceding character.
  return pos == 1 || OneOf(CharAt(w, pos - 1), " |");
}

// ---- 1, 2: blank before "?" ------------------------------------------------------------------

void BlankBeforeQuestion(FixerTurn& t, const Pattern& pattern) {
  // Deletes the blank (the pattern's first character) unless a '-' stands just before it: "- ?"
  // keeps its blank. Only the first occurrence is examined, so a kept one shields any later ones
  // in this turn.
  const int pos = Find(t, pattern);
  if (pos > 0 && (pos == 1 || CharAt(t.working, pos - 1) != '-'))
    LoggedDeleteChar(t.working, pos);
}

void Rule1BlankBeforeQuestion(FixerTurn& t) {
  BlankBeforeQuestion(t, " ?");
}

void Rule2NoBreakSpaceBeforeQuestion(FixerTurn& t) {
  BlankBeforeQuestion(t, "\xA0?");
}

// ---- 3 to 6: "a" and "hogy" across the line break -------------------------------------------

// Line 1 gets the word when line 2 is at least `margin` longer.
bool WordUpToLineOne(FixerTurn& t, const Pattern& pattern, std::string_view replacement, int margin,
                     std::string_view refused_before) {
  WorkingText& w = t.working;
  const int pos = Find(t, pattern);
  if (pos == 0)
    return false;
  const LineLengths lengths = MeasureLines(w.text);
  if (!HasExactlyTwoLines(lengths) || OneOf(CharAt(w, pos - 1), refused_before))
    return false;
  return lengths[1] >= lengths[0] + margin &&
         LoggedReplaceSpan(w, pos, pattern.Length(), replacement);
}

// Line 2 gets the word when line 1 is at least `margin` longer.
void WordDownToLineTwo(FixerTurn& t, const Pattern& pattern, std::string_view replacement,
                       int margin) {
  // Example: "Nagyon szep a|kert" has lines of 13 and 4 characters. 13 >= 4 + 3, so " a|" becomes
  // "|a ", giving "Nagyon szep|a kert". A '#' or '"' right after the pattern refuses the move.
  WorkingText& w = t.working;
  const int pos = Find(t, pattern);
  if (pos == 0)
    return;
  const LineLengths lengths = MeasureLines(w.text);
  if (!HasExactlyTwoLines(lengths) || OneOf(CharAt(w, pos + pattern.Length()), "#\""))
    return;
  if (lengths[0] >= lengths[1] + margin)
    LoggedReplaceSpan(w, pos, pattern.Length(), replacement);
}

// The flag keeps rule 4 from acting on the article in the same turn once rule 3 has moved it up.
void Rule3ArticleUp(FixerTurn& t) {
  if (WordUpToLineOne(t, "|a ", " a|", 3, ",.!?#\""))
    t.article_moved_up = true;
}

void Rule4ArticleDown(FixerTurn& t) {
  if (!t.article_moved_up)
    WordDownToLineTwo(t, " a|", "|a ", 3);
}

// "hogy" needs a wider margin than the article (6 instead of 3), and only '#' or '"' before the
// break refuses it.
void Rule5HogyUp(FixerTurn& t) {
  WordUpToLineOne(t, "|hogy ", " hogy|", 6, "#\"");
}

void Rule6HogyDown(FixerTurn& t) {
  WordDownToLineTwo(t, " hogy|", "|hogy ", 6);
}

// ---- 7 to 10: punctuation ---------------------------------------------------------------------

void DeleteFirstCharOf(FixerTurn& t, const Pattern& pattern) {
  // Deletes the pattern's first character, at its first occurrence only.
  if (const int pos = Find(t, pattern); pos > 0)
    LoggedDeleteChar(t.working, pos);
}

// Unlike the "?" rules, no dash exception applies here: both the plain and the no-break blank go
// whenever found.
void Rule7BlankBeforeExclamation(FixerTurn& t) {
  DeleteFirstCharOf(t, " !");
  DeleteFirstCharOf(t, "\xA0!");
}

void Rule8BlankBeforeDot(FixerTurn& t) {
  // The blank stays when the dot is followed by another '.', which is left for the dot-run rules,
  // or by a digit, as in " .5".
  const int pos = Find(t, " .");
  if (pos == 0)
    return;
  const char after = CharAt(t.working, pos + 2);
  if (after != '.' && !text::IsDigit(after))
    LoggedDeleteChar(t.working, pos);
}

// Only one '|' of the first pair is removed per turn; a run of three breaks is reduced further on
// later turns.
void Rule9DoubledBreak(FixerTurn& t) {
  DeleteFirstCharOf(t, "||");
}

// The first loop removes the dot only when the two-character mark ends the whole text. The second
// loop removes it before a line break. Each Find sees the text as the previous edit left it.
void Rule10DotAfterMark(FixerTurn& t) {
  WorkingText& w = t.working;
  for (const Pattern& pattern : {Pattern("!."), Pattern("?.")}) {
    const int pos = Find(t, pattern);
    if (pos > 0 && EndsText(w, pos, 2))
      LoggedDeleteChar(w, pos + 1);
  }
  for (const Pattern& pattern : {Pattern("!.|"), Pattern("?.|")}) {
    if (const int pos = Find(t, pattern); pos > 0)
      LoggedDeleteChar(w, pos + 1);
  }
}

// ---- 11 to 13: letter case and misspellings ---------------------------------------------------

void Rule11Contractions(FixerTurn& t) {
  // "n'T" at position 1 is not fixed. "DON'T" is never matched, since the search is
  // case-sensitive. For "'S", a preceding upper-case letter keeps it: "JOHN'S" stays, "John'S"
  // becomes "John's".
  WorkingText& w = t.working;
  if (const int pos = Find(t, "n'T"); pos > 1)
    LoggedReplaceChar(w, pos + 2, 't');
  if (const int pos = Find(t, "'S"); pos > 1 && !text::IsUpperAsciiLetter(CharAt(w, pos - 1)))
    LoggedReplaceChar(w, pos + 1, 's');
}

// Only the letter inside the tag changes: "<I>" becomes "<i>" at pos + 1, and "</I>" becomes
// "</i>" at pos + 2.
void Rule12ItalicTagCase(FixerTurn& t) {
  WorkingText& w = t.working;
  if (const int pos = Find(t, "<I>"); pos > 0)
    LoggedReplaceChar(w, pos + 1, 'i');
  if (const int pos = Find(t, "</I>"); pos > 1)
    LoggedReplaceChar(w, pos + 2, 'i');
}

// One fixed character per misspelling. Upper- and lower-case forms are listed separately because
// the search is case-sensitive.
struct Misspelling {
  Pattern pattern;
  int offset;  // the character replaced is at Pos + offset
  char becomes;
};

void Rule13Misspellings(FixerTurn& t) {
  static constexpr std::array<Misspelling, 6> kMisspellings{{
      {"Útál", 0, 'U'},
      {"útál", 0, 'u'},
      {"Mindíg", 4, 'i'},
      {"mindíg", 4, 'i'},
      {"Nyílvánvaló", 2, 'i'},
      {"nyílvánvaló", 2, 'i'},
  }};
  // Each entry fixes at most its first occurrence per turn. Entries later in the table see the
  // text as earlier ones left it.
  for (const Misspelling& m : kMisspellings) {
    if (const int pos = Find(t, m.pattern); pos > 0)
      LoggedReplaceChar(t.working, pos + m.offset, m.becomes);
  }
}

// ---- 14, 15: titles ---------------------------------------------------------------------------

void Rule14TitlesWithoutDot(FixerTurn& t) {
  // The edit is made at the title's trailing blank, pos + length - 1; for "Dr Who", that is
  // position 3. StartsWord refuses a match preceded by any character other than a blank or '|'.
  WorkingText& w = t.working;
  for (const Pattern& title :
       {Pattern("Dr "), Pattern("dr "), Pattern("Mr "), Pattern("Ms "), Pattern("Mrs ")}) {
    const int pos = Find(t, title);
    if (pos > 0 && StartsWord(w, pos))
      LoggedReplaceCharAddBlank(w, pos + title.Length() - 1, '.');
  }
}

// Only the first letter is raised: "mr." becomes "Mr.". StartsWord again refuses matches inside a
// word.
void Rule15LowerCaseTitles(FixerTurn& t) {
  WorkingText& w = t.working;
  for (const Pattern& title : {Pattern("mr."), Pattern("ms."), Pattern("mrs. ")}) {
    const int pos = Find(t, title);
    if (pos > 0 && StartsWord(w, pos))
      LoggedReplaceChar(w, pos, 'M');
  }
}

// ---- 16: typographic marks --------------------------------------------------------------------

void ReplaceFirstChar(FixerTurn& t, const Pattern& from, char to) {
  // Replaces the first character of the first occurrence with a single character.
  if (const int pos = Find(t, from); pos > 0)
    LoggedReplaceChar(t.working, pos, to);
}

// The table's needs for this rule include '/' as well as the four marks, so the tag repair below
// runs even on a text with none of the marks.
void Rule16TypographicMarks(FixerTurn& t) {
  WorkingText& w = t.working;
  ReplaceFirstChar(t, kLeftDoubleQuote, '"');
  // A closing italic tag whose "<" was mistyped; at the very start there is nothing to repair.
  if (const int pos = Find(t, "/i>"); pos > 1 && CharAt(w, pos - 1) != '<')
    LoggedReplaceChar(w, pos - 1, '<');
  ReplaceFirstChar(t, kRightDoubleQuote, '"');
  ReplaceFirstChar(t, kLeftSingleQuote, '\'');
  ReplaceFirstChar(t, kRightSingleQuote, '\'');
}

// ---- 17, 18: font and script spans ------------------------------------------------------------

enum class TidyAfterSpan { kAlways, kOnlyWithoutLineTidy };

// Both ends are 1-based and inclusive.
struct TagSpan {
  int start = 0;
  int end = 0;  // the span's last character
};

// Deletes the span, tidies a line break left behind, and logs the change. The change-list entry
// shows the old text and the new one under after_label, or the old text alone when nothing is
// left. Example: "<font x>hi</font>|Szia" has span 1..17. The deletion leaves "|Szia", and because
// the span began at position 1 its break is removed too, giving "Szia". Each call counts one
// finding, and a second one when the row is emptied.
void RemoveTagSpan(FixerTurn& t, TagSpan span, TidyAfterSpan tidy, std::string_view after_label) {
  WorkingText& w = t.working;
  // Copied before the in-place edits, for the change-list entry.
  const std::string old_text = w.text;
  text::Delete(w.text, span.start, span.end - span.start + 1);
  if (!w.text.empty()) {
    bool line_tidied = false;
    if (text::CharAt(w.text, span.start) == '|') {
      // The line break left where the span began goes with it: the span's own line break
      // when it stood at the start, else a line break or blank just before it.
      if (span.start == 1) {
        text::Delete(w.text, 1, 1);
        line_tidied = true;
      } else if (OneOf(text::CharAt(w.text, span.start - 1), "| ")) {
        text::Delete(w.text, span.start - 1, 1);
        line_tidied = true;
      }
    }
    // When the text now ends just before where the span began, a trailing '|' is dropped. For
    // script spans (kOnlyWithoutLineTidy), this is skipped if the first tidy already removed a
    // character.
    if (tidy == TidyAfterSpan::kAlways || !line_tidied) {
      if (text::Length(w.text) == span.start - 1 && !w.text.empty() && w.text.back() == '|')
        w.text.pop_back();
    }
  }
  w.changed = true;
  ++w.findings;
  if (w.list != nullptr) {
    w.list->push_back(" ");
    AddRowLine(*w.list, w.row);
  }
  if (!w.text.empty()) {
    if (w.list != nullptr) {
      w.list->push_back("Miből:   ", old_text);
      w.list->push_back(after_label, w.text);
    }
    return;
  }
  if (w.list != nullptr)
    w.list->push_back("Törölve: ", old_text);
  // An emptied row counts a second finding and is marked to go; RunFixerTurn sees row_deleted and
  // ends the turn.
  ++w.findings;
  w.row_deleted = true;
}

// The span from `start` to the end of the first `end_tag`, or to the end of the text. None
// when the first end tag stands before the start tag.
std::optional<TagSpan> SpanFrom(FixerTurn& t, int start, const Pattern& end_tag) {
  // Example: in "<font a>x</font>", start is 1, the end tag is at 10 with length 7, so the span
  // ends at 16. Without an end tag, the span runs to the text's last character. Only the first end
  // tag is considered, so one standing before the start tag gives no span and the rule does
  // nothing.
  const int end_pos = Find(t, end_tag);
  if (end_pos == 0)
    return TagSpan{start, text::Length(t.working.text)};
  const int end = end_pos + end_tag.Length() - 1;
  if (end < start)
    return std::nullopt;
  return TagSpan{start, end};
}

void Rule17FontTags(FixerTurn& t) {
  // Spellings are tried in this order, and the first found wins, even if another spelling stands
  // earlier in the text.
  int start = Find(t, "<font");
  if (start == 0)
    start = Find(t, "<FONT");
  if (start == 0)
    start = Find(t, "<Font");
  if (start == 0)
    return;
  if (const std::optional<TagSpan> span = SpanFrom(t, start, "</font>"))
    RemoveTagSpan(t, *span, TidyAfterSpan::kAlways, kAfterLabel);
}

void Rule18ScriptTags(FixerTurn& t) {
  const int start = Find(t, "<script");
  if (start == 0)
    return;
  // Script spans end at "/script>" and are logged under their own after-label, unlike font spans.
  if (const std::optional<TagSpan> span = SpanFrom(t, start, "/script>"))
    RemoveTagSpan(t, *span, TidyAfterSpan::kOnlyWithoutLineTidy, "Mire:    ");
}

// ---- 19 to 22 ---------------------------------------------------------------------------------

void Rule19ArticleToNextLine(FixerTurn& t) {
  for (const Pattern& pattern : {Pattern(". A|"), Pattern(", a|")}) {
    // MoveDashToNextLine receives the position of the blank after the punctuation.
    if (const int pos = Find(t, pattern); pos > 0)
      MoveDashToNextLine(t.working, pos + 1);
  }
}

void Rule20DotsAfterOpeningQuote(FixerTurn& t) {
  // Only when the quote is the text's first character: "\"...Igen" loses the three dots at
  // positions 2 to 4.
  if (Find(t, "\"...") == 1)
    LoggedDeleteSpan(t.working, 2, 3);
}

void Rule21DotsAfterDash(FixerTurn& t) {
  // In "- ...de" (pos 1), the three dots start at pos + 2 = 3.
  if (const int pos = Find(t, "- ..."); pos > 0)
    LoggedDeleteSpanWithBlank(t.working, pos + 2, 3);
}

void Rule22PositionCodes(FixerTurn& t) {
  // The backslash is in kSearchedBytes, so these patterns filter correctly, though the table entry
  // needs only '{'.
  for (const Pattern& code : {Pattern("{\\a6}"), Pattern("{\\a8}"), Pattern("{\\an8}")}) {
    if (const int pos = Find(t, code); pos > 0)
      LoggedDeleteSpanWithBlank(t.working, pos, code.Length());
  }
}

// ---- 23 to 29: italic tags and dots -----------------------------------------------------------

void Rule23ItalicTags(FixerTurn& t) {
  WorkingText& w = t.working;
  // Joins two italic runs into one: "<i>a</i> <i>b</i>" becomes "<i>a b</i>".
  if (const int pos = Find(t, "</i> <i>"); pos > 0)
    LoggedReplaceSpan(w, pos, 8, " ");
  if (const int pos = Find(t, "</i><i>"); pos > 0)
    LoggedReplaceSpan(w, pos, 7, " ");
  if (const int pos = Find(t, "<i> "); pos > 0)
    LoggedDeleteSpanWithBlank(w, pos + 3, 1);
  if (const int pos = Find(t, " </i>"); pos > 0)
    LoggedDeleteSpanWithBlank(w, pos, 1);
  // The three-dot case runs first, so "<i>..." loses all three dots rather than two.
  if (const int pos = Find(t, "<i>..."); pos > 0)
    LoggedDeleteSpanWithBlank(w, pos + 3, 3);
  if (const int pos = Find(t, "<i>.."); pos > 0)
    LoggedDeleteSpanWithBlank(w, pos + 3, 2);
}

// must_end_text requires the match to be the text's last characters. offset and count give the
// deleted range relative to the match.
struct DotEdit {
  Pattern pattern;
  bool must_end_text;
  int offset;  // the deletion starts at Pos + offset
  int count;
};

void DeleteDotsWithBlank(FixerTurn& t, std::span<const DotEdit> edits) {
  for (const DotEdit& e : edits) {
    // Edits run in table order, and each searches the text as the previous edit left it.
    const int pos = Find(t, e.pattern);
    if (pos == 0 || (e.must_end_text && !EndsText(t.working, pos, e.pattern.Length())))
      continue;
    LoggedDeleteSpanWithBlank(t.working, pos + e.offset, e.count);
  }
}

void Rule24DotsAtLineEdge(FixerTurn& t) {
  // Three-dot forms come before two-dot ones, so a ".." inside a "..." is not taken first.
  // Example: "Nem|...tudom" matches "|..." at 4, and the dots at 5..7 go, giving "Nem|tudom".
  static constexpr std::array<DotEdit, 4> kEdits{{
      {"...|", true, 0, 4},
      {"..|", true, 0, 3},
      {"|...", false, 1, 3},
      {"|..", false, 1, 2},
  }};
  DeleteDotsWithBlank(t, kEdits);
}

void Rule25DotsAfterComma(FixerTurn& t) {
  // The comma stays and the blank and dots after it go: "Igen, ..." ends as "Igen,". The italic
  // case keeps both the comma and the closing tag.
  static constexpr std::array<DotEdit, 4> kEdits{{
      {", ...", true, 1, 4},
      {",...", true, 1, 3},
      {", ..", true, 1, 3},
      {",..", true, 1, 2},
  }};
  DeleteDotsWithBlank(t, kEdits);
  if (const int pos = Find(t, ",...</i>"); pos > 0)
    LoggedDeleteSpan(t.working, pos + 1, 3);
}

void Rule26TooManyDots(FixerTurn& t) {
  WorkingText& w = t.working;
  // "?..." keeps only the "?". "... ..." loses the blank and its second run: "Hat... ...de"
  // becomes "Hat...de".
  if (const int pos = Find(t, "?..."); pos > 0)
    LoggedDeleteSpan(w, pos + 1, 3);
  if (const int pos = Find(t, "...."); pos > 0)
    LoggedDeleteDots(w, pos + 3);
  if (const int pos = Find(t, "... ..."); pos > 0)
    LoggedDeleteSpan(w, pos + 3, 4);
}

void Rule27BlankBeforeDots(FixerTurn& t) {
  WorkingText& w = t.working;
  // A blank after a dash is kept, as in "- ...". The longer pattern comes first, so " ..." is
  // handled as a whole.
  for (const Pattern& pattern : {Pattern(" ..."), Pattern(" ..")}) {
    const int pos = Find(t, pattern);
    if (pos > 0 && CharAt(w, pos - 1) != '-')
      LoggedDeleteSpanWithBlank(w, pos, 1);
  }
  const int pos = Find(t, kEllipsis);
  if (pos > 0 && CharAt(w, pos - 1) != '-')
    LoggedReplaceSpan(w, pos, 1, "...");
}

// Example: in "Nos...igen", pos is 4. The character at 7 is 'i', which is not in the set, and the
// character at 2 is not '-', so a blank goes in at 7, giving "Nos... igen". Dots at the text's
// start are removed, and dots ending the text are left.
void Rule28BlankAfterDots(FixerTurn& t) {
  WorkingText& w = t.working;
  const int pos = Find(t, "...");
  if (pos == 0)
    return;
  if (pos == 1) {
    LoggedDeleteSpanWithBlank(w, 1, 3);
    return;
  }
  if (EndsText(w, pos, 3))
    return;
  if (!OneOf(CharAt(w, pos + 3), " !\"#*,.<>?|") && CharAt(w, pos - 2) != '-')
    LoggedInsertBlank(w, pos + 3);
}

// A pair that is not the start of a "..." gets a third dot: "Igen.. de" becomes "Igen... de". If
// the text has no "...", three is 0 and always differs from pair.
void Rule29LonePairOfDots(FixerTurn& t) {
  WorkingText& w = t.working;
  const int pair = Find(t, "..");
  if (pair == 0)
    return;
  if (pair == 1) {
    LoggedDeleteSpanWithBlank(w, 1, 2);
    return;
  }
  const int three = Find(t, "...");
  if (pair != three) {
    LoggedReplaceSpan(w, pair + 2, 0, ".");
    return;
  }
  // The first pair begins a "...": the rest after it is examined, pair by pair, until a pair
  // that begins a "..." again (or none) is found.
  int rest_from = three + 3;  // the rest begins here in the whole text
  // Example: "Nos... igen.. de" has pair = three = 4, so rest_from is 7. The rest " igen.. de" has
  // a pair at 6 and no "...", so the pair is at 12 in the whole text and a dot goes in at 14.
  // rest_from becomes 15, the rest " de" holds no pair (both searches give 0), and the loop ends.
  // The false-return break ends the loop if no dot was inserted.
  while (rest_from <= text::Length(w.text)) {
    const std::string_view rest =
        std::string_view(w.text).substr(static_cast<std::size_t>(rest_from - 1));
    const int rest_pair = text::Pos("..", rest);
    const int rest_three = text::Pos("...", rest);
    if (rest_pair == rest_three)
      break;
    const int at = rest_from - 1 + rest_pair;  // the pair's position in the whole text
    if (!LoggedReplaceSpan(w, at + 2, 0, "."))
      break;
    rest_from = at + 3;
  }
}

// ---- 30 to 32 ---------------------------------------------------------------------------------

void Rule30CommaAtLineStart(FixerTurn& t) {
  WorkingText& w = t.working;
  // A comma is removed both as the text's first character and right after the first line break.
  if (CharAt(w, 1) == ',')
    LoggedDeleteCharTidy(w, 1);
  if (const int pos = Find(t, "|,"); pos > 0)
    LoggedDeleteCharTidy(w, pos + 1);
}

void Rule31ItalicOverBreak(FixerTurn& t) {
  // An italic run that closes and reopens across a break becomes one run spanning the break.
  if (const int pos = Find(t, "</i>|<i>"); pos > 0)
    LoggedReplaceSpan(t.working, pos, 8, "|");
}

void Rule32DoubleDash(FixerTurn& t) {
  // Being last, the dots made here are seen by the dot rules only on a later turn.
  if (const int pos = Find(t, "--"); pos > 0)
    LoggedReplaceSpan(t.working, pos, 2, "...");
}

// Each needs set must hold a byte that every pattern of its rule contains, or RunFixerTurn could
// skip a text the rule would change. For example, rule 14's titles all contain D, d or M.
// SearchedByteBits stops the build on a byte missing from kSearchedBytes.
constexpr std::array<FixerRuleEntry, 32> kRules{{
    {"blank before ?", SearchedByteBits("?"), Rule1BlankBeforeQuestion},
    {"no-break space before ?", SearchedByteBits("?"), Rule2NoBreakSpaceBeforeQuestion},
    {"article up", SearchedByteBits("|"), Rule3ArticleUp},
    {"article down", SearchedByteBits("|"), Rule4ArticleDown},
    {"hogy up", SearchedByteBits("|"), Rule5HogyUp},
    {"hogy down", SearchedByteBits("|"), Rule6HogyDown},
    {"blank before !", SearchedByteBits("!"), Rule7BlankBeforeExclamation},
    {"blank before .", SearchedByteBits("."), Rule8BlankBeforeDot},
    {"doubled line break", SearchedByteBits("|"), Rule9DoubledBreak},
    {"dot after ! or ?", SearchedByteBits("!?"), Rule10DotAfterMark},
    {"contractions", SearchedByteBits("'"), Rule11Contractions},
    {"italic tag case", SearchedByteBits("<"), Rule12ItalicTagCase},
    {"misspellings", SearchedByteBits("Úúí"), Rule13Misspellings},
    {"titles without dot", SearchedByteBits("DdM"), Rule14TitlesWithoutDot},
    {"lower-case titles", SearchedByteBits("."), Rule15LowerCaseTitles},
    {"typographic marks", SearchedByteBits("\x93\x94\x91\x92/"), Rule16TypographicMarks},
    {"font tags", SearchedByteBits("<"), Rule17FontTags},
    {"script tags", SearchedByteBits("<"), Rule18ScriptTags},
    {"article to next line", SearchedByteBits("|"), Rule19ArticleToNextLine},
    {"dots after opening quote", SearchedByteBits("\""), Rule20DotsAfterOpeningQuote},
    {"dots after dash", SearchedByteBits("-"), Rule21DotsAfterDash},
    {"position codes", SearchedByteBits("{"), Rule22PositionCodes},
    {"italic tags", SearchedByteBits("<"), Rule23ItalicTags},
    {"dots at line edge", SearchedByteBits("|"), Rule24DotsAtLineEdge},
    {"dots after comma", SearchedByteBits(","), Rule25DotsAfterComma},
    {"too many dots", SearchedByteBits("."), Rule26TooManyDots},
    {"blank before dots", SearchedByteBits(".\x85"), Rule27BlankBeforeDots},
    {"blank after dots", SearchedByteBits("."), Rule28BlankAfterDots},
    {"lone pair of dots", SearchedByteBits("."), Rule29LonePairOfDots},
    {"comma at line start", SearchedByteBits(","), Rule30CommaAtLineStart},
    {"italic over line break", SearchedByteBits("<"), Rule31ItalicOverBreak},
    {"double dash", SearchedByteBits("-"), Rule32DoubleDash},
}};

}  // namespace

void TextContents::Take(std::string_view text) {
  // Built once at compile time: each searched byte maps to the bit of its index in kSearchedBytes,
  // and every other byte maps to 0.
  static constexpr std::array<std::uint64_t, 256> kBits = [] {
    std::array<std::uint64_t, 256> bits{};
    for (std::size_t i = 0; i < kSearchedBytes.size(); ++i)
      bits[static_cast<unsigned char>(kSearchedBytes[i])] |= std::uint64_t{1} << i;
    return bits;
  }();
  const auto bits_of = [&](std::size_t i) { return kBits[static_cast<unsigned char>(text[i])]; };
  // Four bytes a step, each into its own set, so that the lookups do not wait for each other.
  std::uint64_t bits[4] = {};
  std::size_t i = 0;
  for (; i + 4 <= text.size(); i += 4) {
    bits[0] |= bits_of(i);
    bits[1] |= bits_of(i + 1);
    bits[2] |= bits_of(i + 2);
    bits[3] |= bits_of(i + 3);
  }
  for (; i < text.size(); ++i)
    bits[0] |= bits_of(i);
  // The union of the four partial sets is the set of searched bytes anywhere in the text.
  bits_ = bits[0] | bits[1] | bits[2] | bits[3];
}

int Pattern::FirstIn(std::string_view text) const {
  return text::Pos(text_, text);
}

std::span<const FixerRuleEntry> GeneralFixerRules() {
  return kRules;
}

void RunFixerTurn(WorkingText& working) {
  FixerTurn turn{working};
  // Needs are tested against the contents as the earlier rules of this turn left them.
  for (const FixerRuleEntry& entry : kRules) {
    if (!ContentsOf(turn).HoldsAnyOf(entry.needs))
      continue;
    entry.rule(turn);
    if (working.row_deleted)
      return;
  }
}

}  // namespace corrections::rules
