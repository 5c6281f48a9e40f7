/*
 * Holds the export list as a constant table of 56 entries and answers lookups on it. Each entry
 * pairs a caption with an extension, a handling kind and, for layouts written here, the writer
 * function. Written and NotProgrammed build the two common entry shapes, so only kWriter entries
 * carry a writer, and the single SubRip entry is spelled out by hand with no writer.
 * FrameRowsToTimeRows turns frame numbers into time codes before a writer sees the rows, and
 * LocalToday is the default date source of ExportContext.
 */
#include "formats/export_formats.h"

#include <array>
#include <ctime>

namespace formats {
namespace {

// Entries whose bytes this program writes itself; the extension is what gets appended to the
// chosen file name.
constexpr ExportFormat Written(std::string_view caption, std::string_view extension,
                               ExportWriter writer) {
  return {caption, extension, ExportHandling::kWriter, writer};
}

// Entries with no layout get an empty extension and a null writer, so a caller must check handling
// before calling writer.
constexpr ExportFormat NotProgrammed(std::string_view caption) {
  return {caption, "", ExportHandling::kNotProgrammed, nullptr};
}

// The order here is the order ExportFormats returns. Keep the declared size equal to the number of
// entries: extra entries fail to compile, and too few would leave trailing entries
// value-initialized with an empty caption and a null writer.
constexpr std::array<ExportFormat, 56> kFormats{{
    Written("Adobe Encore DVD", ".txt", WriteAdobeEncoreDvd),
    Written("Advanced SubStation Alpha", ".ass", WriteAdvancedSubStationAlpha),
    NotProgrammed("AQtitle"),
    Written("Captions 32", ".txt", WriteCaptions32),
    Written("Captions DAT", ".dat", WriteCaptionsDat),
    Written("Captions DAT text", ".dat", WriteCaptionsDatText),
    Written("Captions Inc.", ".txt", WriteCaptionsInc),
    Written("Cheetah", ".asc", WriteCheetah),
    Written("CPC-600", ".txt", WriteCpc600),
    Written("DKS Subtitle Format", ".dks", WriteDksSubtitleFormat),
    Written("DVD Junior", ".txt", WriteDvdJunior),
    Written("DVD Subtitle System", ".txt", WriteDvdSubtitleSystem),
    Written("DVDSubtitle", ".sub", WriteDvdSubtitle),
    Written("FAB Subtitler", ".txt", WriteFabSubtitler),
    NotProgrammed("I-Author Script"),
    Written("Inscriber CG", ".txt", WriteInscriberCg),
    Written("JACOSub 2.7+", ".js", WriteJacoSub),
    Written("Karaoke Lyrics LRC", ".lrc", WriteKaraokeLyricsLrc),
    Written("Karaoke Lyrics VKT", ".vkt", WriteKaraokeLyricsVkt),
    Written("MAC DVD Studio Pro", ".txt", WriteMacDvdStudioPro),
    NotProgrammed("MacSUB"),
    NotProgrammed("MicroDVD"),
    NotProgrammed("MPlayer"),
    Written("MPlayer2", ".mpl", WriteMPlayer2),
    NotProgrammed("MPSub"),
    Written("OVR Script", ".ovr", WriteOvrScript),
    Written("Panimator", ".pan", WritePanimator),
    Written("Philips SVCD Designer 1.5-2.0", ".sub", WritePhilipsSvcdDesigner),
    NotProgrammed("Phoenix Japanimation on Society"),
    Written("Pinnacle Impression", ".txt", WritePinnacleImpression),
    Written("PowerDivX", ".psb", WritePowerDivX),
    Written("PowerPixel", ".txt", WritePowerPixel),
    Written("QuickTime Text", ".txt", WriteQuickTimeText),
    Written("RealTime", ".rt", WriteRealTime),
    Written("SAMI Captioning", ".smi", WriteSamiCaptioning),
    Written("Sasami Script", ".s2k", WriteSasamiScript),
    Written("SBT", ".sbt", WriteSbt),
    Written("Sofni", ".sub", WriteSofni),
    NotProgrammed("Softitler RTF"),
    Written("Sonic Scenarist", ".sst", WriteSonicScenarist),
    Written("SonicDVD Creator", ".sub", WriteSonicDvdCreator),
    Written("Spruce DVDMaestro", ".son", WriteSpruceDvdMaestro),
    Written("Spruce Subtitle File", ".stl", WriteSpruceSubtitleFile),
    NotProgrammed("Stream SubText Player"),
    Written("Stream SubText Script", ".ssts", WriteStreamSubTextScript),
    Written("SubCreator 1.x", ".txt", WriteSubCreator1),
    {"SubRip", ".srt", ExportHandling::kNativeSaver, nullptr},
    NotProgrammed("SubSonic"),
    Written("SubStation Alpha", ".ssa", WriteSubStationAlpha),
    Written("SubViewer 1.0", ".sub", WriteSubViewer1),
    Written("SubViewer 2.0", ".sub", WriteSubViewer2),
    NotProgrammed("TMPlayer"),
    Written("Turbo Titler", ".tts", WriteTurboTitler),
    Written("Ulead DVD Workshop 2.0", ".txt", WriteUleadDvdWorkshop2),
    Written("ViPlay Subtitle File", ".vsf", WriteViPlaySubtitleFile),
    Written("ZeroG", ".zeg", WriteZeroG),
}};

// An empty frame text stays empty, so the writers later render it as zero time. A text that
// ParseFrameNumber rejects is counted as frame 0 through value_or.
std::string FrameTextToTimeCode(const std::string& frames, timecode::FrameRate rate) {
  if (frames.empty()) {
    return {};
  }
  return timecode::FramesToTimeCode(timecode::ParseFrameNumber(frames).value_or(0), rate);
}

}  // namespace

// Returns a view of the static table, which stays valid for the whole run; callers neither own nor
// copy it.
std::span<const ExportFormat> ExportFormats() {
  return kFormats;
}

// Linear scan in list order with an exact byte comparison, so with duplicate captions the first
// one wins. The returned pointer points into the static table and stays valid.
const ExportFormat* FindExportFormat(std::string_view caption) {
  for (const ExportFormat& format : kFormats) {
    if (format.caption == caption) {
      return &format;
    }
  }
  return nullptr;
}

// Builds a new vector of the same length, converting start and end independently and copying the
// text; the input rows are left unchanged.
std::vector<ExportRow> FrameRowsToTimeRows(std::span<const ExportRow> frame_rows,
                                           timecode::FrameRate rate) {
  std::vector<ExportRow> rows;
  rows.reserve(frame_rows.size());
  for (const ExportRow& row : frame_rows) {
    rows.push_back(
        {FrameTextToTimeCode(row.start, rate), FrameTextToTimeCode(row.end, rate), row.text});
  }
  return rows;
}

// Reads the date with the reentrant localtime_r. If that conversion fails, it falls back to the
// UTC calendar date from system_clock, which can differ from the local date near midnight.
std::chrono::year_month_day LocalToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) {
    return std::chrono::year_month_day{
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())};
  }
  // struct tm counts years from 1900 and months from 0, hence the offsets; for example, tm_mon 0
  // becomes month 1.
  return std::chrono::year{local.tm_year + 1900} /
         std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)} /
         std::chrono::day{static_cast<unsigned>(local.tm_mday)};
}

}  // namespace formats
