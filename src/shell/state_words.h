// The words the shared state words take (shell/state.h): one enumeration per state word, so
// that a mistyped or missing word does not compile. Each value stands for one of the
// program's own texts, which Word gives back for showing and comparing (exactly,
// case-sensitively). Every state word also has its empty word, kNone: its value at start,
// before anything set it.
#pragma once

#include <string_view>

namespace shell {

// StartState: where the start window stands.
enum class StartStateWord { kNone, kBe, kBe2, kVissza, kKi, kFor, kFelvitt };
namespace start_state {
using enum StartStateWord;
}  // namespace start_state

constexpr std::string_view Word(StartStateWord word) {
  switch (word) {
    case StartStateWord::kNone:
      break;
    case StartStateWord::kBe:
      return "be";
    case StartStateWord::kBe2:
      return "be2";
    case StartStateWord::kVissza:
      return "vissza";
    case StartStateWord::kKi:
      return "ki";
    case StartStateWord::kFor:
      return "For";
    case StartStateWord::kFelvitt:
      return "felvitt";
  }
  return "";
}

// OpenMode: how the editor was reached.
enum class OpenModeWord { kNone, kMegnyitas, kUj, kMas, k2cd1cd, k22 };
namespace open_mode {
using enum OpenModeWord;
}  // namespace open_mode

constexpr std::string_view Word(OpenModeWord word) {
  switch (word) {
    case OpenModeWord::kNone:
      break;
    case OpenModeWord::kMegnyitas:
      return "megnyitas";
    case OpenModeWord::kUj:
      return "uj";
    case OpenModeWord::kMas:
      return "mas";
    case OpenModeWord::k2cd1cd:
      return "2cd1cd";
    case OpenModeWord::k22:
      return "22";
  }
  return "";
}

// ScreenLayout: the layout words. The empty one, kLayoutNone, is a layout word too: the screen
// is at least 800 wide but under 600 high (it is also the word before the screen was measured).
enum class ScreenLayoutWord { kLayoutNone, kLayout1280, kLayout1024, kLayout800, kLayoutTooSmall };
using enum ScreenLayoutWord;

constexpr std::string_view Word(ScreenLayoutWord word) {
  switch (word) {
    case ScreenLayoutWord::kLayoutNone:
      break;
    case ScreenLayoutWord::kLayout1280:
      return "1280x1024";
    case ScreenLayoutWord::kLayout1024:
      return "1024x768";
    case ScreenLayoutWord::kLayout800:
      return "800x600";
    case ScreenLayoutWord::kLayoutTooSmall:
      return "kicsi";
  }
  return "";
}

// OpenPurpose: what the open window's pick is for.
enum class OpenPurposeWord { kNone, kFelirat, kForditas1, kForditas2, kEredeti, kForditott };
namespace open_purpose {
using enum OpenPurposeWord;
}  // namespace open_purpose

constexpr std::string_view Word(OpenPurposeWord word) {
  switch (word) {
    case OpenPurposeWord::kNone:
      break;
    case OpenPurposeWord::kFelirat:
      return "Felirat";
    case OpenPurposeWord::kForditas1:
      return "Forditas1";
    case OpenPurposeWord::kForditas2:
      return "Forditas2";
    case OpenPurposeWord::kEredeti:
      return "Eredeti";
    case OpenPurposeWord::kForditott:
      return "Forditott";
  }
  return "";
}

// OpenWindowResult: how the open window was left.
enum class OpenWindowResultWord { kNone, kKi, kMegnyit, kVissza };
namespace open_window_result {
using enum OpenWindowResultWord;
}  // namespace open_window_result

constexpr std::string_view Word(OpenWindowResultWord word) {
  switch (word) {
    case OpenWindowResultWord::kNone:
      break;
    case OpenWindowResultWord::kKi:
      return "ki";
    case OpenWindowResultWord::kMegnyit:
      return "megnyit";
    case OpenWindowResultWord::kVissza:
      return "vissza";
  }
  return "";
}

// DialogReply: the mode word stored before a question and the answer left after it
// (shell::DialogAnswer).
enum class DialogReplyWord {
  kNone,
  // Mode words.
  kSemmit,
  kFelulir,
  kFelbontas,
  kTorol,
  kHozzarendeles,
  kMentes2,
  // Answers.
  kIgen,
  kNem,
  kMentes3,
  kNemlepki,
};
namespace dialog_reply {
using enum DialogReplyWord;
}  // namespace dialog_reply

constexpr std::string_view Word(DialogReplyWord word) {
  switch (word) {
    case DialogReplyWord::kNone:
      break;
    case DialogReplyWord::kSemmit:
      return "semmit";
    case DialogReplyWord::kFelulir:
      return "felulir";
    case DialogReplyWord::kFelbontas:
      return "felbontas";
    case DialogReplyWord::kTorol:
      return "torol";
    case DialogReplyWord::kHozzarendeles:
      return "hozzarendeles";
    case DialogReplyWord::kMentes2:
      return "mentes2";
    case DialogReplyWord::kIgen:
      return "igen";
    case DialogReplyWord::kNem:
      return "nem";
    case DialogReplyWord::kMentes3:
      return "mentes3";
    case DialogReplyWord::kNemlepki:
      return "nemlepki";
  }
  return "";
}

// FileDialogCaller: whose name the file-name window asks for.
enum class FileDialogCallerWord { kNone, kFelirat, kForditas, kDupla, kMentesMaskent };
namespace file_dialog_caller {
using enum FileDialogCallerWord;
}  // namespace file_dialog_caller

constexpr std::string_view Word(FileDialogCallerWord word) {
  switch (word) {
    case FileDialogCallerWord::kNone:
      break;
    case FileDialogCallerWord::kFelirat:
      return "Felirat";
    case FileDialogCallerWord::kForditas:
      return "Forditas";
    case FileDialogCallerWord::kDupla:
      return "dupla";
    case FileDialogCallerWord::kMentesMaskent:
      return "MentesMaskent";
  }
  return "";
}

// TextSlot: which text of the rows a file is read into or written from.
enum class TextSlotWord { kNone, kMain, kSecond };
namespace text_slot {
using enum TextSlotWord;
}  // namespace text_slot

constexpr std::string_view Word(TextSlotWord word) {
  switch (word) {
    case TextSlotWord::kNone:
      break;
    case TextSlotWord::kMain:
      return "1";
    case TextSlotWord::kSecond:
      return "2";
  }
  return "";
}

// AviPurpose: what a chosen film file is for.
enum class AviPurposeWord { kNone, kFps, kMegnyitas };
namespace avi_purpose {
using enum AviPurposeWord;
}  // namespace avi_purpose

constexpr std::string_view Word(AviPurposeWord word) {
  switch (word) {
    case AviPurposeWord::kNone:
      break;
    case AviPurposeWord::kFps:
      return "FPS";
    case AviPurposeWord::kMegnyitas:
      return "megnyitas";
  }
  return "";
}

}  // namespace shell
