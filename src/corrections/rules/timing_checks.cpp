/*
 * Runs the timing checks through the TimedRows interface and records what each finds in an
 * OverlapResult or a ChangeList, as Hungarian change-list entries plus counters. RunOverlapCheck
 * walks the rows once, comparing each start with the end before it, and calls CheckShortDuration
 * on each row when statistics are on. The stretch in CheckShortDuration may move the next row's
 * start before the loop reads it, and may move the current row's end before it becomes the
 * previous end. The two half-second functions are separate passes that measure every duration in
 * whole milliseconds.
 */
#include "corrections/rules/timing_checks.h"

#include <utility>

#include "platform/text/text.h"
#include "timecode/timecode.h"

namespace corrections::rules {

namespace {

int64_t Ms(std::string_view time_code) {
  return timecode::TimeCodeToMs(time_code);
}

// A row's start and end as the entries show them.
std::string Span(const TimedRows& rows, std::size_t index) {
  const std::string_view start = rows.Start(index);
  const std::string_view end = rows.End(index);
  std::string span;
  // The 3 reserved characters are for the "-->" between the two time codes.
  span.reserve(start.size() + 3 + end.size());
  return span.append(start).append("-->").append(end);
}

std::string RowNumberLine(std::size_t index) {
  return "Sor száma: " + text::IntToStr(static_cast<int64_t>(index) + 1);
}

// What an overlap entry of the change list says about a row and the one before it.
enum class OverlapKind {
  kEqual,     // the row starts where the one before ends
  kRepaired,  // the row's start was moved past the end of the one before
  kEarlier,   // the row starts before the one before ends
};

void ReportOverlap(ChangeList& list, const TimedRows& rows, std::size_t index,
                   const std::string& previous, OverlapKind kind, int& counter) {
  const std::string row = text::IntToStr(static_cast<int64_t>(index) + 1);
  // Because rows are shown numbered from 1, the previous row's number is `index` itself.
  const std::string before = text::IntToStr(static_cast<int64_t>(index));
  list.push_back("");
  list.push_back("Sor száma: " + before + "      Érték: " + previous);
  list.push_back("Sor száma: " + row + "      Érték: " + Span(rows, index));
  switch (kind) {
    case OverlapKind::kEqual:
      list.push_back("Átfedés");
      break;
    case OverlapKind::kRepaired:
      list.push_back("Javítás");
      break;
    case OverlapKind::kEarlier:
      list.push_back("A " + row + ". sor kezdő értéke kisebb, mint az " + before +
                     ". sor befejező értéke!");
      break;
  }
  ++counter;
}

void ReportTimeChange(ChangeList& list, const TimedRows& rows, std::size_t index,
                      const std::string& old, std::string_view what, int& counter) {
  list.push_back("");
  list.push_back(RowNumberLine(index));
  list.push_back("Miről:  Érték: " + old);
  list.push_back("Mire:   Érték: " + Span(rows, index));
  list.push_back(std::string(what));
  ++counter;
}

}  // namespace

void CheckShortDuration(TimedRows& rows, std::size_t index, const OverlapOptions& options,
                        OverlapResult& result) {
  const int64_t start = Ms(rows.Start(index));
  int64_t end = Ms(rows.End(index));
  const int64_t duration = end - start;
  // The row is stretched only when it has positive length and a following row exists, so the last
  // row is never stretched.
  if (duration > 0 && duration < kHalfSecondMs && options.stretch && index + 1 < rows.size()) {
    const int64_t new_end = start + kHalfSecondMs;
    const int64_t next_start = Ms(rows.Start(index + 1));
    // A next start at or before the new end moves just past it. Example: start 1000 and end 1300
    // give a new end of 1500, and a next start of 1400 or 1500 becomes 1501.
    if (new_end >= next_start)
      rows.SetStart(index + 1,
                    timecode::MsToTimeCode((new_end == next_start ? next_start : new_end) + 1));
    // The old span must be taken before SetEnd, because Span reads the current times.
    const std::string old = Span(rows, index);
    rows.SetEnd(index, timecode::MsToTimeCode(new_end));
    result.changed = true;
    ReportTimeChange(result.list, rows, index, old, "0,5 mp-re állítás", result.stretched);
    end = new_end;
  }
  // The stretched end is the one counted, so a stretched row lands in no bucket. A duration of
  // exactly 249 ms is not counted either.
  const int64_t counted = end - start;
  if (counted <= 0)
    ++result.statistics.non_positive;
  else if (counted < 249)
    ++result.statistics.under_quarter;
  else if (counted > 249 && counted < kHalfSecondMs)
    ++result.statistics.under_half;
}

OverlapResult RunOverlapCheck(TimedRows& rows, const OverlapOptions& options, ChangeList list) {
  OverlapResult result;
  result.list = std::move(list);
  if (rows.size() == 0)
    return result;
  const int64_t first_end = Ms(rows.End(0));
  if (options.statistics)
    CheckShortDuration(rows, 0, options, result);
  std::string previous = Span(rows, 0);
  int64_t previous_end = first_end;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    const int64_t start = Ms(rows.Start(i));
    const int64_t end = Ms(rows.End(i));
    if (options.statistics)
      CheckShortDuration(rows, i, options, result);
    // A repaired start only ever moves forward, past 24 hours too, as far as a time code
    // goes; a start that cannot move is listed as the check lists it.
    auto repair = [&](int64_t new_start) {
      // Returning false leaves the start unchanged, and the caller then lists it the way
      // check-only mode does.
      if (options.check_only || new_start > timecode::kMaxTimeCodeMs)
        return false;
      rows.SetStart(i, timecode::MsToTimeCode(new_start));
      result.changed = true;
      ReportOverlap(result.list, rows, i, previous, OverlapKind::kRepaired, result.overlaps);
      return true;
    };
    // A row starting exactly at the previous end is moved 1 ms on. Example: previous end 5000 and
    // start 5000 give a start of 5001.
    if (start == previous_end) {
      if (!repair(start + 1)) {
        // With errors only, an unrepaired equal start is counted but not listed.
        if (options.errors_only)
          ++result.overlaps;
        else
          ReportOverlap(result.list, rows, i, previous, OverlapKind::kEqual, result.overlaps);
      }
    } else if (start < previous_end && end > start) {
      if (!repair(previous_end + 1))
        ReportOverlap(result.list, rows, i, previous, OverlapKind::kEarlier, result.errors);
    } else if (start > previous_end && end < start) {
      ++result.overlaps;
      const std::string row = text::IntToStr(static_cast<int64_t>(i) + 1);
      result.list.push_back("");
      result.list.push_back("Sor száma: " + row + "      Érték: " + Span(rows, i));
      result.list.push_back("A " + row + ". sor kezdő értéke nagyobb, mint a befejező értéke!");
    }
    previous = Span(rows, i);
    // The end is read again because CheckShortDuration may have moved it.
    previous_end = Ms(rows.End(i));
  }
  return result;
}

int ListHalfSecondRows(const TimedRows& rows, ChangeList& list, const TimedRows* shown) {
  int count = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (Ms(rows.End(i)) - Ms(rows.Start(i)) != kHalfSecondMs)
      continue;
    ++count;
    list.push_back("");
    list.push_back(RowNumberLine(i));
    // The entry shows `shown`'s values only when that list holds the row.
    list.push_back(Span(shown != nullptr && i < shown->size() ? *shown : rows, i));
    list.push_back("0,5 mp-es sor");
  }
  return count;
}

int ExtendAllHalfSecondRows(TimedRows& rows, ChangeList& list) {
  int count = 0;
  // The last row is skipped because there is no next start to stay before.
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    const int64_t start = Ms(rows.Start(i));
    const int64_t end = Ms(rows.End(i));
    const int64_t next_start = Ms(rows.Start(i + 1));
    // Example: start 1000, end 1500 and next start 1750 are skipped, since 1750 >= 1750. With a
    // next start of 1751 the end becomes 1750.
    if (end - start != kHalfSecondMs || end + 250 >= next_start)
      continue;
    const std::string old = Span(rows, i);
    rows.SetEnd(i, timecode::MsToTimeCode(end + 250));
    ReportTimeChange(list, rows, i, old, "0,75 mp-re állítás", count);
  }
  return count;
}

}  // namespace corrections::rules
