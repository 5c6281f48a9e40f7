// The general fixer and the aggressive line breaking over large generated subtitles in which
// every second row needs a fix (a blank before "?" and "!", a lone pair of dots) or a break
// (a 40-letter line with a comma near its middle, or an 80-letter line to split), on the
// headless backend. The rules alone are measured too, over the same texts. The full formatting's
// memory is measured over a SubRip file read into the editor.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "corrections/correction_frame.h"
#include "corrections/rules/change_list.h"
#include "corrections/rules/general_fixer.h"
#include "editor/felirat.h"
#include "files/read_into_editor.h"
#include "platform/text/text.h"
#include "platform/ui/headless/driver.h"
#include "shell/hibaki.h"
#include "shell/program.h"
#include "shell/state.h"
#include "support/generated_files.h"
#include "timecode/time_base.h"
#include "timecode/timecode.h"

namespace {

namespace field = dataset::subtitle_field;

std::string FixerText(int i) {
  if (i % 2 == 0)
    return "Jó napot kívánok mindenkinek|Hogy vagy ma este, " + text::IntToStr(i);
  return "Mi ez ? Jó napot " + text::IntToStr(i) + "|Hogy vagy ma .. Na !";
}

std::string BreakText(int i) {
  if (i % 2 == 0)
    return "Rövid sor " + text::IntToStr(i) + "|és egy másik";
  if (i % 4 == 1)
    return std::string(19, 'a') + ", " + std::string(19, 'b');
  return std::string(40, 'a') + ". " + std::string(38, 'b');
}

struct Subtitle {
  Subtitle() : program(driver.App(), shell::ProgramOptions{}) {
    driver.SetFailureHandler([](const std::string&) {});
    editor().cds.CreateDataSet();
    editor().beosztas.SetItemIndex(editor().beosztas.IndexOf(timecode::kTimeBaseTime));
  }
  editor::TFelirat& editor() { return *program.Felirat; }

  void Fill(int rows, std::string (*make)(int)) {
    editor::TFelirat& f = editor();
    shell::InternalUpdateGuard guard(program.state);
    f.cds.DisableControls();
    f.cds.EmptyDataSet();
    program.state.LongLineRowCount = 0;
    program.state.ManyLineRowCount = 0;
    for (int i = 0; i < rows; ++i) {
      f.AppendRow();
      f.cds.SetValue(field::kKezdes, timecode::MsToTimeCode(int64_t{i} * 3000));
      f.cds.SetValue(field::kBefejezes, timecode::MsToTimeCode(int64_t{i} * 3000 + 2500));
      f.SetRowText1(make(i), editor::RowWrite::kInEditState);
    }
    f.cds.First();
    f.cds.EnableControls();
  }

  ui::headless::Driver driver;
  shell::Program program;
};

void GeneralFixerRules(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  std::vector<std::string> texts;
  for (int i = 0; i < rows; ++i)
    texts.push_back(FixerText(i));
  for (auto _ : state) {
    corrections::rules::ChangeList list;
    for (const std::string& text : texts) {
      std::string current = text;
      while (true) {
        corrections::rules::WorkingText working{.text = current, .row = 1, .list = &list};
        corrections::rules::RunFixerTurn(working);
        if (working.text == current || working.row_deleted)
          break;
        current = std::move(working.text);
      }
    }
    benchmark::DoNotOptimize(list);
  }
  state.SetItemsProcessed(state.iterations() * rows);
}

void GeneralFixerCommand(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  Subtitle subtitle;
  for (auto _ : state) {
    state.PauseTiming();
    subtitle.Fill(rows, FixerText);
    state.ResumeTiming();
    subtitle.editor().BOsszesN(corrections::kShowNothing);
  }
  state.SetItemsProcessed(state.iterations() * rows);
}

// What the fixer's change list alone costs: the result list's previous lines emptied as the
// correction frame empties them, the entries of four edits on every second row written as the
// logged edits write them, then handed back to the result list in one go.
void ChangeListToResultList(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  Subtitle subtitle;
  for (auto _ : state) {
    corrections::rules::ChangeList list;
    corrections::ChangeListScope scope(subtitle.program.Hibaki->LBhiba, list,
                                       /*empties_list=*/true);
    for (int row = 1; row <= rows; row += 2) {
      const std::string text = FixerText(row);
      for (int edit = 0; edit < 4; ++edit) {
        corrections::rules::LogRowChange(list, corrections::rules::EntryKind::kChanged, row, text);
        list.push_back(corrections::rules::kAfterLabel, text);
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * rows);
}

void AggressiveBreakingCommand(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  Subtitle subtitle;
  for (auto _ : state) {
    state.PauseTiming();
    subtitle.Fill(rows, BreakText);
    state.ResumeTiming();
    subtitle.editor().BagresszivN(corrections::kShowNothing);
  }
  state.SetItemsProcessed(state.iterations() * rows);
}

// ---- Memory ------------------------------------------------------------------------------
// The full formatting's peak over a SubRip file read into the editor first: two-line rows three
// seconds apart, every 500th with a blank before its text (past a hundred hours every row stands
// at the last time code and is listed as an overlap); or rows of 600 ms starting 170 ms apart,
// which the overlap check moves and stretches, each written again. Peak resident memory is
// started afresh after the read (and the reader's result list dropped), so `peak_MB` is the whole
// process at the formatting's peak: the program, the rows read and what the formatting holds
// besides. `added_B_per_row` is what
// the formatting adds over the process after the read, per row; `of_file` the peak against the
// file's size.

std::string OverlappingRows(int rows) {
  std::string file;
  file.reserve(static_cast<std::size_t>(rows) * 60);
  for (int i = 0; i < rows; ++i) {
    const int64_t start = int64_t{i} * 170;
    file += text::IntToStr(i + 1) + "\r\n";
    file += timecode::MsToTimeCode(start) + " --> " + timecode::MsToTimeCode(start + 600) + "\r\n";
    file += "Sor " + text::IntToStr(i) + "\r\n\r\n";
  }
  return file;
}

void FullFormattingMemory(benchmark::State& state, std::string (*make)(int)) {
  const int rows = static_cast<int>(state.range(0));
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() /
      ("vemko-corrections-bench-" + std::to_string(::getpid()) + ".srt");
  std::size_t file_bytes = 0;
  {
    const std::string bytes = make(rows);
    file_bytes = bytes.size();
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  Subtitle subtitle;
  editor::TFelirat& editor = subtitle.editor();
  editor.Beolvas.SetChecked(true);  // the reader's result list is filled, not shown
  subtitle.program.state.TextSlot = shell::text_slot::kMain;
  double loaded_mb = 0;
  double peak_mb = 0;
  for (auto _ : state) {
    state.PauseTiming();
    editor.cds.EmptyDataSet();
    subtitle.program.Hibaki->ClearLines();
    files::ReadIntoEditor(subtitle.program, path);
    if (editor.cds.RecordCount() != rows)
      state.SkipWithError("rows missing");
    // The reader's list of what it found, which the formatting's first step empties.
    subtitle.program.Hibaki->ClearLines();
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long loaded_kb = bench::ProcessStatusKb("VmRSS:");
    state.ResumeTiming();
    editor.FeliratTeljesClick();
    state.PauseTiming();
    loaded_mb = static_cast<double>(loaded_kb) / 1024.0;
    peak_mb = static_cast<double>(bench::ProcessStatusKb("VmHWM:")) / 1024.0;
    state.ResumeTiming();
  }
  const double file_mb = static_cast<double>(file_bytes) / (1 << 20);
  state.counters["file_MB"] = file_mb;
  state.counters["loaded_MB"] = loaded_mb;
  state.counters["peak_MB"] = peak_mb;
  state.counters["added_B_per_row"] = (peak_mb - loaded_mb) * (1 << 20) / rows;
  state.counters["of_file"] = peak_mb / file_mb;
  std::filesystem::remove(path);
}

void FullFormattingMemorySpacedRows(benchmark::State& state) {
  FullFormattingMemory(state, bench::SpacedSubRipFile);
}
void FullFormattingMemoryOverlappingRows(benchmark::State& state) {
  FullFormattingMemory(state, OverlappingRows);
}

}  // namespace

BENCHMARK(GeneralFixerRules)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(GeneralFixerCommand)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(ChangeListToResultList)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(AggressiveBreakingCommand)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);

BENCHMARK(FullFormattingMemorySpacedRows)
    ->Arg(50000)
    ->Arg(500000)
    ->Arg(2000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FullFormattingMemoryOverlappingRows)
    ->Arg(50000)
    ->Arg(500000)
    ->Arg(2000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
