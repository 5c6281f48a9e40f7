// Reading large generated subtitles into the editor's table on the headless backend: a SubRip
// file and a frame-based file of two-line texts with a few accented letters and one repair
// (SubRip) or one over-long line (frame-based) every 500 rows; and one SubRip block whose text
// runs over many lines, each followed by a blank line (every blank line ends a trim of the text
// gathered so far, so the read must stay linear in the text's length); and one UTF-8 line of a
// great many different characters the code page lacks (its entry must stay linear too); and one
// line of a letter and a great many combining marks, in UTF-8 and in UTF-16 (its composition must
// stay linear too).
// BM_ParseSubRip times the parse alone (bytes in, rows out, no window and no table).
// srt_compare.py times python3-srt's parse of the same SubRip file in the same run.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "editor/felirat.h"
#include "files/read_into_editor.h"
#include "files/reader.h"
#include "formats/subtitle_parse.h"
#include "platform/text/text.h"
#include "platform/ui/headless/driver.h"
#include "shell/hibaki.h"
#include "shell/program.h"
#include "support/generated_files.h"
#include "timecode/timecode.h"

namespace {

std::string FrameFile(int rows) {
  std::string file;
  file.reserve(static_cast<std::size_t>(rows) * 60);
  const std::string long_line(40, 'x');
  for (int i = 0; i < rows; ++i) {
    const int64_t start = int64_t{i} * 72;
    file += "{" + text::IntToStr(start) + "}{" + text::IntToStr(start + 60) + "}";
    file += i % 500 == 499 ? long_line : "Első sor, ő és ű " + text::IntToStr(i);
    file += "|Második sor: árvíztűrő\r\n";
  }
  return file;
}

// One block: its time line, then `lines` text lines "a ," each followed by a blank line.
std::string LongBlockFile(int lines) {
  std::string file = "1\r\n00:00:01,000 --> 00:00:02,000\r\n";
  file.reserve(file.size() + static_cast<std::size_t>(lines) * 7);
  for (int i = 0; i < lines; ++i)
    file += "a ,\r\n\r\n";
  return file;
}

// One SubRip block in UTF-8 whose text line holds `characters` different characters outside
// Windows-1250 (from U+20000 on): each is replaced, and the row's entry names each once.
std::string ForeignLineFile(int characters) {
  std::string file = "1\r\n00:00:01,000 --> 00:00:02,000\r\n";
  file.reserve(file.size() + static_cast<std::size_t>(characters) * 4 + 2);
  for (char32_t cp = 0x20000; cp < 0x20000 + static_cast<char32_t>(characters); ++cp) {
    file += static_cast<char>(0xF0 | (cp >> 18));
    file += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    file += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    file += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return file + "\r\n";
}

// One SubRip block whose text line is a letter and `pairs` pairs of combining marks (U+0316
// U+0301: each pair is out of canonical order with the pairs around it), in UTF-8.
std::string MarksLineFile(int pairs) {
  std::string file = "1\r\n00:00:01,000 --> 00:00:02,000\r\na";
  file.reserve(file.size() + static_cast<std::size_t>(pairs) * 4 + 2);
  for (int i = 0; i < pairs; ++i)
    file += "\xCC\x96\xCC\x81";
  return file + "\r\n";
}

// The same in UTF-16LE with its byte-order mark.
std::string MarksLineUtf16File(int pairs) {
  std::string file = "\xFF\xFE";
  for (const char c : std::string_view("1\r\n00:00:01,000 --> 00:00:02,000\r\na")) {
    file += c;
    file += '\0';
  }
  file.reserve(file.size() + static_cast<std::size_t>(pairs) * 4 + 4);
  for (int i = 0; i < pairs; ++i)
    file += std::string_view("\x16\x03\x01\x03", 4);
  return file.append("\r\0\n\0", 4);
}

std::filesystem::path WriteTemp(const std::string& name, const std::string& bytes) {
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("vemko-read-bench-" + std::to_string(::getpid()) + name);
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

long PeakRssKb() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

void ReadFile(benchmark::State& state, std::string (*make)(int), const char* name,
              int rows_expected) {
  const int rows = static_cast<int>(state.range(0));
  const std::filesystem::path path = WriteTemp(name, make(rows));
  ui::headless::Driver driver;
  driver.SetFailureHandler([](const std::string&) {});
  shell::Program program(driver.App(), shell::ProgramOptions{});
  editor::TFelirat& editor = *program.Felirat;
  editor.Beolvas.SetChecked(true);  // the result list is filled, not shown
  editor.cds.CreateDataSet();
  program.state.TextSlot = shell::text_slot::kMain;
  for (auto _ : state) {
    // The rows of the previous round are dropped outside the measured read.
    state.PauseTiming();
    editor.cds.EmptyDataSet();
    state.ResumeTiming();
    const std::string kind = files::ReadIntoEditor(program, path);
    benchmark::DoNotOptimize(kind);
    if (editor.cds.RecordCount() != (rows_expected > 0 ? rows_expected : rows))
      state.SkipWithError("rows missing");
  }
  state.counters["rows/s"] =
      benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
  // The whole process at its peak: the program, the file's text and the table.
  state.counters["peak_rss_MB"] = static_cast<double>(PeakRssKb()) / 1024.0;
  std::filesystem::remove(path);
}

// The parse alone: bytes in, rows out, no window and no table.
void BM_ParseSubRip(benchmark::State& state) {
  const int rows = static_cast<int>(state.range(0));
  const std::string bytes = bench::SpacedSubRipFile(rows);
  formats::ReadInput input;
  input.start_width = 12;
  input.end_width = 12;
  input.text_width = 220;
  for (auto _ : state) {
    state.PauseTiming();
    std::string copy = bytes;
    state.ResumeTiming();
    const formats::ReadResult read = formats::ParseSubtitle(std::move(copy), input, {});
    if (read.rows.size() != static_cast<std::size_t>(rows))
      state.SkipWithError("rows missing");
  }
  state.counters["rows/s"] =
      benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kIsIterationInvariantRate);
}

void BM_ReadSubRip(benchmark::State& state) {
  ReadFile(state, bench::SpacedSubRipFile, ".srt", 0);
}
void BM_ReadFrameBased(benchmark::State& state) {
  ReadFile(state, FrameFile, ".sub", 0);
}
void BM_ReadLongSubRipBlock(benchmark::State& state) {
  ReadFile(state, LongBlockFile, ".srt", 1);
}
void BM_ReadForeignLine(benchmark::State& state) {
  ReadFile(state, ForeignLineFile, ".srt", 1);
}
// A run of marks is composed in pieces of bounded length: doubling the run doubles the time.
void BM_ReadMarksLine(benchmark::State& state) {
  ReadFile(state, MarksLineFile, ".srt", 1);
}
void BM_ReadMarksLineUtf16(benchmark::State& state) {
  ReadFile(state, MarksLineUtf16File, ".srt", 1);
}

// ---- Memory ------------------------------------------------------------------------------
// What a read of a file of tiny rows adds to the process at its peak, against the goal of 3 times
// the file's size plus 64 bytes per row, and against twice the file's size plus what the read
// keeps (the table and the result list, resident after the read). Peak resident memory is
// started afresh before the read (and the allocator gives back what it holds free), so the
// figures are the read's own.

std::string TinyFrameRows(int rows) {
  std::string file;
  for (int i = 0; i < rows; ++i)
    file += "{" + text::IntToStr(i * 10) + "}{" + text::IntToStr(i * 10 + 5) + "}a\r\n";
  return file;
}

std::string TinySubRipRows(int rows) {
  std::string file;
  for (int i = 0; i < rows; ++i) {
    file += text::IntToStr(i + 1) + "\r\n" + timecode::MsToTimeCode(int64_t{i} * 10) + " --> " +
            timecode::MsToTimeCode(int64_t{i} * 10 + 5) + "\r\na\r\n\r\n";
  }
  return file;
}

// Every row starts before the end of the row before it: one result-list entry per row.
std::string TinyOverlappingRows(int rows) {
  std::string file;
  for (int i = 0; i < rows; ++i)
    file += text::IntToStr(i + 1) + "\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n\r\n";
  return file;
}

void ReadMemory(benchmark::State& state, std::string (*make)(int), const char* name) {
  const int rows = static_cast<int>(state.range(0));
  const std::string bytes = make(rows);
  const std::filesystem::path path = WriteTemp(name, bytes);
  ui::headless::Driver driver;
  driver.SetFailureHandler([](const std::string&) {});
  shell::Program program(driver.App(), shell::ProgramOptions{});
  editor::TFelirat& editor = *program.Felirat;
  editor.Beolvas.SetChecked(true);
  editor.cds.CreateDataSet();
  program.state.TextSlot = shell::text_slot::kMain;
  double added_mb = 0;
  double kept_mb = 0;
  for (auto _ : state) {
    state.PauseTiming();
    editor.cds.EmptyDataSet();
    program.Hibaki->ClearLines();
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long base_kb = bench::ProcessStatusKb("VmRSS:");
    state.ResumeTiming();
    benchmark::DoNotOptimize(files::ReadIntoEditor(program, path));
    state.PauseTiming();
    added_mb = static_cast<double>(bench::ProcessStatusKb("VmHWM:") - base_kb) / 1024.0;
    kept_mb = static_cast<double>(bench::ProcessStatusKb("VmRSS:") - base_kb) / 1024.0;
    if (editor.cds.RecordCount() != rows)
      state.SkipWithError("rows missing");
    state.ResumeTiming();
  }
  const double goal_mb = (3.0 * static_cast<double>(bytes.size()) + 64.0 * rows) / (1 << 20);
  state.counters["file_MB"] = static_cast<double>(bytes.size()) / (1 << 20);
  state.counters["peak_added_MB"] = added_mb;
  state.counters["goal_MB"] = goal_mb;
  state.counters["of_goal"] = added_mb / goal_mb;
  state.counters["kept_MB"] = kept_mb;
  state.counters["of_2x_file_plus_kept"] =
      added_mb / (2.0 * static_cast<double>(bytes.size()) / (1 << 20) + kept_mb);
  std::filesystem::remove(path);
}

void BM_MemoryTinyFrameRows(benchmark::State& state) {
  ReadMemory(state, TinyFrameRows, ".sub");
}
void BM_MemoryTinySubRipRows(benchmark::State& state) {
  ReadMemory(state, TinySubRipRows, ".srt");
}
void BM_MemoryTinyOverlappingRows(benchmark::State& state) {
  ReadMemory(state, TinyOverlappingRows, ".srt");
}

// What telling a file's kind adds to the process at its peak, as the join does for each part
// and the open window for a second text before the read: a SubRip file in UTF-8.
void BM_MemoryKindOfFile(benchmark::State& state) {
  const std::string bytes =
      text::Cp1250ToUtf8(bench::SpacedSubRipFile(static_cast<int>(state.range(0))));
  const std::filesystem::path path = WriteTemp(".srt", bytes);
  double added_mb = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long base_kb = bench::ProcessStatusKb("VmRSS:");
    state.ResumeTiming();
    if (files::DetectFileKind(path) != "2")
      state.SkipWithError("kind not found");
    state.PauseTiming();
    added_mb = static_cast<double>(bench::ProcessStatusKb("VmHWM:") - base_kb) / 1024.0;
    state.ResumeTiming();
  }
  state.counters["file_MB"] = static_cast<double>(bytes.size()) / (1 << 20);
  state.counters["peak_added_MB"] = added_mb;
  std::filesystem::remove(path);
}

BENCHMARK(BM_ParseSubRip)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadSubRip)->Arg(5000)->Arg(50000)->Arg(500000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFrameBased)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadLongSubRipBlock)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadForeignLine)->Arg(300000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMarksLine)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->Arg(160000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadMarksLineUtf16)
    ->Arg(20000)
    ->Arg(40000)
    ->Arg(80000)
    ->Arg(160000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryTinyFrameRows)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryTinySubRipRows)->Arg(250000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryTinyOverlappingRows)->Arg(250000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemoryKindOfFile)->Arg(500000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
