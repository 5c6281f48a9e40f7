// Reading and writing a subtitle of 50,000 rows (about 3 MB).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>

#include "platform/desktop/atomic_writer.h"
#include "platform/desktop/line_reader.h"

namespace {

// Builds the test text as 50,000 SubRip blocks with CRLF line ends. Only the row number changes;
// the time line and the single text line (its two parts joined by "|") are the same in every
// block.
std::string LargeSubtitle() {
  std::string bytes;
  for (int row = 1; row <= 50000; ++row) {
    bytes += std::to_string(row) +
             "\r\n00:12:34,567 --> 00:12:36,789\r\nEz egy hosszabb felirat első sora,|és a "
             "második sora is.\r\n\r\n";
  }
  return bytes;
}

// A folder of its own under the temporary folder, removed at the end.
class BenchFolder {
 public:
  // The folder name carries the process id, so two runs at the same time get separate folders.
  BenchFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("vemko-desktop-bench-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~BenchFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

void BM_ReadLines(benchmark::State& state) {
  BenchFolder folder;
  const std::string bytes = LargeSubtitle();
  const auto path = folder.path() / "large.srt";
  // The file is written once, outside the loop, so each iteration times only reading the bytes and
  // splitting them into lines.
  if (!desktop::WriteFileAtomic(path, bytes)) {
    state.SkipWithError("cannot write the subtitle");
    return;
  }
  for (auto _ : state) {
    desktop::FileBytes file = desktop::ReadFileBytes(path);
    const desktop::TextLines lines(std::move(file.bytes));
    benchmark::DoNotOptimize(lines.size());
  }
  // Throughput is counted as the generated text's size for each iteration.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadLines)->Unit(benchmark::kMillisecond);

void BM_WriteLines(benchmark::State& state) {
  BenchFolder folder;
  const desktop::TextLines lines(LargeSubtitle());
  const auto path = folder.path() / "large.srt";
  for (auto _ : state) {
    // Each iteration writes the whole file again through a new writer and ends it with Commit.
    // DoNotOptimize on the result's ok flag keeps that work from being dropped.
    desktop::AtomicFileWriter writer(path);
    // A CRLF is appended after every line, including the last.
    for (std::string_view line : lines) {
      writer.Append(line);
      writer.Append("\r\n");
    }
    benchmark::DoNotOptimize(writer.Commit().ok);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * lines.bytes().size()));
}
BENCHMARK(BM_WriteLines)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
