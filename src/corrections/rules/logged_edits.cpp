/*
 * Each edit here goes through Logged, which writes the text before to the change list, runs the
 * edit, and then either undoes it, if the text grew past kRowTextLimit, or marks the change,
 * counts a finding and writes the after line. Undoing reads the text before back from the list's
 * last line and drops three lines, so it depends on LogRowChange writing three lines with the
 * "Miből: " line last. ApplyLineBreakAt logs on its own, with no limit check. MeasureLines and
 * HasExactlyTwoLines report line lengths for the callers' tests.
 */
#include "corrections/rules/logged_edits.h"

#include "platform/text/text.h"

namespace corrections::rules {

namespace {

// Runs one logged edit: the entry's first lines with the text before, the edit, the count
// and the "Mire" line with the text after. An edit that would overfill the row is undone and
// leaves no entry.
template <typename Edit>
bool Logged(WorkingText& working, std::string_view label, Edit edit) {
  const std::size_t size_before = working.text.size();
  ChangeList* list = working.list;
  std::string kept;  // the text before, when no entry keeps it
  if (list != nullptr)
    LogRowChange(*list, EntryKind::kChanged, working.row, working.text);
  else
    kept = working.text;
  edit(working.text);
  // Only growth is tested, so an edit that keeps or shortens the length is never undone, even when
  // the text was already over the limit.
  if (working.text.size() > size_before && text::Length(working.text) > kRowTextLimit) {
    if (list != nullptr) {
      // The prefix length is counted in bytes, which matches substr.
      constexpr std::size_t kBeforePrefix = std::string_view("Miből: ").size();
      working.text = list->back().substr(kBeforePrefix);
      // These are the three lines that LogRowChange wrote above.
      list->resize(list->size() - 3);
    } else {
      working.text = std::move(kept);
    }
    return false;
  }
  working.changed = true;
  ++working.findings;
  if (list != nullptr) {
    list->push_back(label, working.text);
  }
  return true;
}

// Example: "ab cd" with pos 1 and count 2 gives " cd", and the blank now at position 1 goes too,
// leaving "cd".
void DeleteWithBlank(std::string& s, int pos, int count) {
  text::Delete(s, pos, count);
  if (!s.empty()) {
    const char now = text::CharAt(s, pos);
    if (now == ' ' || now == '|')
      text::Delete(s, pos, 1);
  }
}

void ReplaceAt(std::string& s, int pos, char ch) {
  if (pos >= 1 && pos <= text::Length(s))
    s[static_cast<std::size_t>(pos - 1)] = ch;
}

}  // namespace

char CharAt(const WorkingText& working, int pos) {
  return text::CharAt(working.text, pos);
}

int Find(const WorkingText& working, std::string_view pattern) {
  return text::Pos(pattern, working.text);
}

bool EndsText(const WorkingText& working, int pos, int length) {
  return pos >= 1 && pos + length - 1 == text::Length(working.text);
}

bool LoggedDeleteChar(WorkingText& working, int pos) {
  return Logged(working, kAfterLabel, [pos](std::string& s) { text::Delete(s, pos, 1); });
}

bool LoggedReplaceChar(WorkingText& working, int pos, char ch) {
  return Logged(working, kAfterLabel, [pos, ch](std::string& s) { ReplaceAt(s, pos, ch); });
}

bool LoggedReplaceCharAddBlank(WorkingText& working, int pos, char ch) {
  return Logged(working, kAfterLabel, [pos, ch](std::string& s) {
    ReplaceAt(s, pos, ch);
    text::Insert(" ", s, pos + 1);
  });
}

bool LoggedInsertBlank(WorkingText& working, int pos) {
  return Logged(working, kAfterLabel, [pos](std::string& s) { text::Insert(" ", s, pos); });
}

bool LoggedDeleteSpan(WorkingText& working, int pos, int count) {
  return Logged(working, kAfterLabel,
                [pos, count](std::string& s) { text::Delete(s, pos, count); });
}

bool LoggedDeleteSpanWithBlank(WorkingText& working, int pos, int count) {
  return Logged(working, kAfterLabel,
                [pos, count](std::string& s) { DeleteWithBlank(s, pos, count); });
}

bool LoggedReplaceSpan(WorkingText& working, int pos, int count, std::string_view replacement) {
  return Logged(working, kAfterLabel, [pos, count, replacement](std::string& s) {
    text::Delete(s, pos, count);
    text::Insert(replacement, s, pos);
  });
}

bool LoggedDeleteCharTidy(WorkingText& working, int pos) {
  return Logged(working, kAfterLabel, [pos](std::string& s) {
    text::Delete(s, pos, 1);
    if (s.empty())
      return;
    if (text::CharAt(s, pos) == ' ')
      text::Delete(s, pos, 1);
    // Example: "ab|x" with pos 4 gives "ab|"; its length 3 equals pos - 1 and it ends in "|", so
    // the result is "ab".
    if (pos > 1 && text::Length(s) == pos - 1 && s.back() == '|')
      s.pop_back();
  });
}

bool LoggedDeleteDots(WorkingText& working, int pos) {
  return Logged(working, kAfterLabel, [pos](std::string& s) {
    int end = pos;
    // CharAt gives '\0' past the end, so the scan stops there; when the character at pos is not a
    // dot, nothing is deleted.
    while (text::CharAt(s, end) == '.')
      ++end;
    text::Delete(s, pos, end - pos);
  });
}

bool MoveDashToNextLine(WorkingText& working, int pos) {
  return Logged(working, kAfterLabel, [pos](std::string& s) {
    ReplaceAt(s, pos, '|');
    ReplaceAt(s, pos + 2, ' ');
  });
}

bool ApplyLineBreakAt(WorkingText& working, std::string_view text, int pos) {
  // Replacing one character keeps the length unchanged, so this needs no undo path.
  ++working.findings;
  if (working.list != nullptr)
    LogRowChange(*working.list, EntryKind::kChanged, working.row, text);
  std::string broken(text);
  ReplaceAt(broken, pos, '|');
  if (working.list != nullptr)
    working.list->push_back(kAfterLabelWide, broken);
  working.text = std::move(broken);
  working.changed = true;
  return true;
}

LineLengths MeasureLines(std::string_view text) {
  LineLengths lengths{};
  if (text.empty())
    return lengths;
  int k = 0;
  int length = 0;
  // Example: "ab|cde" sets lengths[0] to 2 at the break, and after the loop lengths[1] to 3.
  for (const char c : text) {
    if (c == '|') {
      ++k;
      if (k <= 5)
        lengths[static_cast<std::size_t>(k - 1)] = length;
      length = 0;
    } else {
      ++length;
    }
  }
  // With five or more breaks the last line is never stored.
  if (k <= 4)
    lengths[static_cast<std::size_t>(k)] = length;
  return lengths;
}

// An empty line and an absent line both read as 0, so a text with an empty first or second line
// fails this test.
bool HasExactlyTwoLines(const LineLengths& lengths) {
  return lengths[0] != 0 && lengths[1] != 0 && lengths[2] == 0 && lengths[3] == 0 &&
         lengths[4] == 0;
}

}  // namespace corrections::rules
