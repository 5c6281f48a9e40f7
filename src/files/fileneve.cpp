/*
 * Asks for the folder and the name a file is to be written under, for callers told apart by the
 * shared FileDialogCaller: the editor, the translation window, the join's start-value window and
 * the save-as export. Activation sets the filter from the caller's time base or from the chosen
 * export format. OK appends the caller's extension and refuses a folder of that name. It asks
 * before replacing an existing file, then stores the path in the shared state or in the
 * start-value window. FileDialogPending is raised on every activation and lowered only by a
 * completed OK. The free functions give the filter, strip extensions and decide which characters a
 * name may hold.
 */
#include "files/fileneve.h"

#include <filesystem>
#include <system_error>

#include "editor/felirat.h"
#include "files/ertek2cd.h"
#include "files/mentes_maskent.h"
#include "formats/document_path.h"
#include "formats/export_formats.h"
#include "platform/desktop/file_probes.h"
#include "shell/message_box.h"
#include "shell/program.h"
#include "timecode/time_base.h"
#include "translation/forditas.h"

namespace files {

using formats::ExportFormat;
using formats::FindExportFormat;
using formats::PathOfText;
using formats::PathShownIn;
using formats::ShownPath;

namespace fs = std::filesystem;

namespace {

constexpr char kBackspace = 8;
constexpr char kCopy = 3;    // Ctrl+C
constexpr char kPaste = 22;  // Ctrl+V
constexpr char kCut = 24;    // Ctrl+X
constexpr char kEnter = '\r';
constexpr char kEscape = 27;

// The cast keeps bytes above 0x7F, such as accented letters in a signed char, from counting as
// control characters; DEL (0x7F) counts as one.
bool IsControlCharacter(char ch) {
  const auto byte = static_cast<unsigned char>(ch);
  return byte < 0x20 || byte == 0x7F;
}

// A file's own name without its extension, as the file system holds it.
ShownPath RealNameWithoutExtension(const fs::path& file) {
  // The name comes from the path, not from the box, and only its last extension goes:
  // "film.hu.srt" gives "film.hu".
  return ShownPath(fs::path(WithoutExtension(file.filename().native())));
}

}  // namespace

std::string SubtitleFilter(std::string_view time_base) {
  // Any base other than kTimeBaseTime, an empty one included, gives the .sub filter.
  return time_base == timecode::kTimeBaseTime ? "Feliratok (*.srt)|*.srt"
                                              : "Feliratok (*.sub)|*.sub";
}

std::string WithoutExtension(std::string_view name) {
  // Only the last dot counts: "a.b.srt" gives "a.b", and ".srt" gives "" because the dot is at 0.
  const size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

bool NameBoxTakes(char ch) {
  // Backspace and the clipboard keys pass before the control-character rule. For example, Ctrl+V
  // (22) passes and Tab (9) is dropped.
  if (ch == kBackspace || ch == kCopy || ch == kPaste || ch == kCut)
    return true;
  return ch != '.' && ch != '/' && !IsControlCharacter(ch);
}

bool AcceptableFileName(std::string_view name) {
  if (name.empty())
    return false;
  for (char ch : name) {
    // Dots are not checked here, unlike typed keys, so a pasted "a.b" is accepted and OK appends
    // the extension after it.
    if (ch == '/' || IsControlCharacter(ch))
      return false;
  }
  return true;
}

TFileneve::TFileneve(shell::Program& program) : Form(program.app, "Fileneve"), program_(program) {
  SetCaption("File nevének megadása");
  SetBounds(0, 0, 557, 424);
  // Minimum and maximum equal to the bounds keep the window at one size.
  SetConstraints({.min_width = 557, .max_width = 557, .min_height = 424, .max_height = 424});
  SetPosition(ui::FormPosition::kScreenCenter);

  DriveComboBox1.SetDirList(&dlb);
  dlb.SetFileList(&flb);
  flb.SetMask("*.srt;*.sub");
  fcb.SetFileList(&flb);
  fcb.SetFilter("All files (*.srt;*.sub)|*.srt;*.sub");

  Bok.SetCaption("Ok");
  Bok.SetEnabled(false);
  Button1.SetCaption("<<< Vissza");

  WireHandlers();
  Created();
}

void TFileneve::WireHandlers() {
  OnCreate = [this] { FormCreate(); };
  OnActivate = [this] { FormActivate(); };
  OnPaint = [this] { FormPaint(); };
  Bok.OnClick = [this] { BokClick(); };
  Button1.OnClick = [this] { Button1Click(); };
  e1.OnKeyPress = [this](char& ch) { e1KeyPress(ch); };
  e1.OnChange = [this] { e1Change(); };
  flb.OnClick = [this] { flbClick(); };
  dlb.OnDblClick = [this] { dlbDblClick(); };
  for (ui::Control* control :
       std::initializer_list<ui::Control*>{&Bok, &DriveComboBox1, &dlb, &fcb, &flb}) {
    control->OnKeyPress = [this](char& ch) { dlbKeyPress(ch); };
  }
}

void TFileneve::FormCreate() {
  DriveComboBox1.RemovePlacesOfType({desktop::PlaceType::kOptical, desktop::PlaceType::kRemovable});
}

void TFileneve::FormActivate() {
  shell::SharedState& state = program_.state;
  e1.SetText("");
  // A name in the box stands for itself until a file click or the export fills the offered name
  // again.
  offered_name_.clear();
  flb.Update();
  dlb.SetDirectory(desktop::FileWindowStart(state.CurrentDirectory.Path()));

  const shell::FileDialogCallerWord caller = state.FileDialogCaller;
  if (caller == shell::file_dialog_caller::kFelirat) {
    fcb.SetFilter(SubtitleFilter(program_.Felirat->TimeBase()));
  } else if (caller == shell::file_dialog_caller::kForditas) {
    fcb.SetFilter(SubtitleFilter(program_.Forditas->TranslationTimeBase()));
  } else if (caller == shell::file_dialog_caller::kDupla) {
    fcb.SetFilter(SubtitleFilter(program_.Ertek2cd->Edit4.Text()));
  } else if (caller == shell::file_dialog_caller::kMentesMaskent) {
    // For the export, the box gets the current file's name without extension, and offered_name_
    // keeps the on-disk form of that name.
    offered_name_ = RealNameWithoutExtension(state.CurrentFilePath.Path());
    e1.SetText(WithoutExtension(state.CurrentFileName));
    const ExportFormat* format = FindExportFormat(program_.MentesMaskent->Lista.SelectedCaption());
    // Without a matching format, or with one that has no extension, the previous filter and
    // SaveExtension stay.
    if (format != nullptr && !format->extension.empty()) {
      SaveExtension = std::string(format->extension);
      fcb.SetFilter(std::string(format->caption) + " (*" + SaveExtension + ")|*" + SaveExtension);
    }
  }
  // Only the export prefills the box, so for other callers OK starts disabled.
  Bok.SetEnabled(!e1.Text().empty());
  // Raised on every showing; back, Escape or a refused name leave it raised.
  state.FileDialogPending = true;
}

void TFileneve::FormPaint() {
  flb.Update();
}

std::string TFileneve::CallerExtension() const {
  const shell::FileDialogCallerWord caller = program_.state.FileDialogCaller;
  std::string time_base;
  // The export's extension comes from its format; every other caller gets ".srt" for "Time" and
  // ".sub" otherwise, with the editor's base used when no other caller matches.
  if (caller == shell::file_dialog_caller::kMentesMaskent)
    return SaveExtension;
  if (caller == shell::file_dialog_caller::kForditas)
    time_base = program_.Forditas->TranslationTimeBase();
  else if (caller == shell::file_dialog_caller::kDupla)
    time_base = program_.Ertek2cd->Edit4.Text();
  else
    time_base = program_.Felirat->TimeBase();
  return time_base == timecode::kTimeBaseTime ? ".srt" : ".sub";
}

void TFileneve::BokClick() {
  shell::SharedState& state = program_.state;
  const std::string name = e1.Text();
  if (!AcceptableFileName(name))
    return;
  // When the target does not exist, this preset reply passes the check below without a question.
  state.DialogReply = shell::dialog_reply::kFelulir;
  const std::string extension = CallerExtension();
  const std::string file_name = name + extension;
  // The box text becomes the real offered name while it still matches it, but the shown name keeps
  // the typed text. For example, typing "film" for the editor gives "film.srt" in flb's folder.
  fs::path real_name = PathShownIn(name, offered_name_).Path();
  real_name += PathOfText(extension);
  const fs::path target = flb.Directory() / real_name;

  // What is on disk decides, not the list (it may be stale or filtered).
  if (desktop::IsFolder(target)) {
    shell::ShowError(program_, "Létező file", "Már létezik ilyen nevű mappa!",
                     "Adjon meg másik nevet!");
    return;
  }
  std::error_code error;
  // The error_code overloads do not throw; a status that cannot be read counts as no file, and a
  // dangling link counts as one.
  if (fs::exists(fs::symlink_status(target, error))) {
    // Over the subtitle being edited (an export of a .sub to a layout of the same extension
    // offers its own name) Enter must not replace it.
    const bool edited_file = fs::equivalent(target, state.CurrentFilePath.Path(), error);
    shell::AskYesNo(program_, "Létező file", "Már létezik a file!", "Felülírjam?",
                    edited_file ? shell::FirstAnswer::kNem : shell::FirstAnswer::kIgen);
  }
  if (state.DialogReply != shell::dialog_reply::kIgen &&
      state.DialogReply != shell::dialog_reply::kFelulir)
    return;

  const ShownPath full_path(target);
  const shell::FileDialogCallerWord caller = state.FileDialogCaller;
  // The editor's second text goes to the second file, and the join's target to the start-value
  // window. Everything else becomes the current document.
  if (caller == shell::file_dialog_caller::kFelirat && state.TextSlot != shell::text_slot::kMain) {
    state.SecondFilePath = full_path;
    state.SecondFileName = file_name;
  } else if (caller == shell::file_dialog_caller::kDupla) {
    program_.Ertek2cd->JoinTarget = full_path;
    program_.Ertek2cd->E2cdfilenev.SetText(full_path.Text());
  } else {
    state.CurrentFilePath = full_path;
    state.CurrentFileName = file_name;
  }
  Close();
  // Save-as is enabled for every caller once a name is taken.
  program_.Felirat->EnableSaveAs();
  state.FileDialogPending = false;
}

void TFileneve::Button1Click() {
  // DialogReply becomes kNem, but FileDialogPending stays raised.
  program_.state.DialogReply = shell::dialog_reply::kNem;
  Close();
}

void TFileneve::e1KeyPress(char& ch) {
  // Enter only moves the focus to OK and is swallowed; it does not confirm by itself.
  if (ch == kEnter) {
    Bok.SetFocus();
    ch = 0;
  } else if (ch == kEscape) {
    Close();
    ch = 0;
  } else if (!NameBoxTakes(ch)) {
    ch = 0;
  }
}

void TFileneve::e1Change() {
  Bok.SetEnabled(!e1.Text().empty());
}

void TFileneve::flbClick() {
  const fs::path file = flb.FileName();
  if (file.empty())
    return;
  // A clicked file fills the box with its real name, so OK then asks before replacing that file.
  offered_name_ = RealNameWithoutExtension(file);
  e1.SetText(offered_name_.Text());
  Bok.SetEnabled(true);
}

void TFileneve::dlbDblClick() {
  // A double click opens a folder, so a name taken from the old folder is dropped and OK is
  // disabled.
  offered_name_.clear();
  e1.SetText("");
  Bok.SetEnabled(false);
}

void TFileneve::dlbKeyPress(char& ch) {
  // Escape on the lists, the drive box or OK closes the window as in the name box, without setting
  // DialogReply.
  if (ch == kEscape) {
    Close();
    ch = 0;
  }
}

}  // namespace files
