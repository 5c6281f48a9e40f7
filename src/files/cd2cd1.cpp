/*
 * Lets the user pick the two subtitle files to be joined, then hands them to the start-value
 * window. Double clicks in the file list fill the first and the second path box in turn, and a
 * file already in the other box is refused. The confirm button is usable only while both boxes
 * hold text. Confirming stores both parts in JoinFirstPath and JoinSecondPath, sets the open mode
 * to k22 and shows Ertek2cd modally. Each activation clears the choices unless the open mode is
 * k2cd1cd.
 */
#include "files/cd2cd1.h"

#include <vector>

#include "editor/felirat.h"
#include "files/ertek2cd.h"
#include "formats/document_path.h"
#include "platform/desktop/file_probes.h"
#include "shell/message_box.h"
#include "shell/program.h"

namespace files {

using formats::LowerCaseExtension;
using formats::PathShownIn;
using formats::ShownPath;

TCd2cd1::TCd2cd1(shell::Program& program) : Form(program.app, "Cd2cd1"), program_(program) {
  SetCaption("File-ok kiválasztása");
  SetBounds(0, 0, 560, 480);
  SetCloseBox(false);
  SetPosition(ui::FormPosition::kScreenCenter);

  Label3.SetCaption("Dupla kattintással válassza ki a file-okat:");
  DriveComboBox1.SetDirList(&DirectoryListBox1);
  DirectoryListBox1.SetFileList(&filelistbox);
  filelistbox.SetMask("*.srt");
  FilterComboBox1.SetFileList(&filelistbox);
  FilterComboBox1.SetFilter("Srt (*.srt)|*.srt|Sub (*.sub)|*.sub");

  Label1.SetCaption("Az első file:");
  Label2.SetCaption("A második file:");
  Bervenyesit.SetCaption("Érvényesítés");
  Bervenyesit.SetEnabled(false);
  Button2.SetCaption("<<< Vissza");

  WireHandlers();
  Created();
}

void TCd2cd1::WireHandlers() {
  OnActivate = [this] { FormActivate(); };
  filelistbox.OnDblClick = [this] { filelistboxDblClick(); };
  for (ui::Edit* box : {&Eelsofile, &Emasodikfile}) {
    box->OnChange = [this] { EelsofileChange(); };
    box->OnClick = [this] { EelsofileClick(); };
  }
  Bervenyesit.OnClick = [this] { BervenyesitClick(); };
  Button2.OnClick = [this] { Button2Click(); };
}

void TCd2cd1::FormActivate() {
  // Under k2cd1cd, set by the back button and by the start-value window's confirmation, activation
  // keeps both boxes and the stored parts.
  if (program_.state.OpenMode == shell::open_mode::k2cd1cd)
    return;
  first_offered_.clear();
  second_offered_.clear();
  // The lists open in the current folder, listed, as the open window's do.
  DirectoryListBox1.SetDirectory(desktop::FileWindowStart(program_.state.CurrentDirectory.Path()));
  Eelsofile.SetText("");
  Emasodikfile.SetText("");
  Bervenyesit.SetEnabled(false);
  // The fill order restarts, so the next double click fills the first box.
  FillSecondNext = false;
  // The focus starts where the first showing has it (the first control in tab order), not on
  // the control that had it when the chooser was left ("Érvényesítés", disabled just now).
  const std::vector<ui::Control*> order = TabOrderList(true);
  if (!order.empty())
    order.front()->SetFocus();
}

void TCd2cd1::filelistboxDblClick() {
  const std::filesystem::path file = filelistbox.FileName();
  // With no file under the click, nothing is filled and the fill order stays.
  if (file.empty())
    return;
  const ShownPath path(file);
  if (!FillSecondNext) {
    // The other box counts as its offered file while it still shows that file's text. For example,
    // after "a.srt" fills the first box, double clicking "a.srt" again is refused for the second
    // box.
    if (path == PathShownIn(Emasodikfile.Text(), second_offered_)) {
      shell::Inform(program_, "Duplikáció", "Ezt a feliratot már betöltötte a második file-hoz!");
      return;
    }
    first_offered_ = path;
    Eelsofile.SetText(path.Text());
    FillSecondNext = true;
  } else {
    if (path == PathShownIn(Eelsofile.Text(), first_offered_)) {
      shell::Inform(program_, "Duplikáció", "Ezt a feliratot már betöltötte az első file-hoz!");
      return;
    }
    second_offered_ = path;
    Emasodikfile.SetText(path.Text());
    FillSecondNext = false;
  }
}

void TCd2cd1::EelsofileChange() {
  Bervenyesit.SetEnabled(!Eelsofile.Text().empty() && !Emasodikfile.Text().empty());
}

void TCd2cd1::EelsofileClick() {
  filelistbox.SetFocus();
}

void TCd2cd1::BervenyesitClick() {
  // A box edited by hand since the double click gives a path from its typed text instead of the
  // offered one.
  JoinFirstPath = PathShownIn(Eelsofile.Text(), first_offered_);
  JoinSecondPath = PathShownIn(Emasodikfile.Text(), second_offered_);
  // The extensions are compared in lower case. "a.SRT" with "b.srt" passes, but "a.srt" with
  // "b.sub" is refused and the window stays open.
  if (LowerCaseExtension(JoinFirstPath.Text()) != LowerCaseExtension(JoinSecondPath.Text())) {
    shell::ShowError(program_, "Hiba", "Csak azonos típusú file-t lehet kiválasztani!");
    return;
  }
  // Hidden rather than closed: the start-value window reads the stored parts on activation, then
  // shows and closes this window itself.
  Hide();
  program_.state.OpenMode = shell::open_mode::k22;
  program_.Ertek2cd->ShowModal();
}

void TCd2cd1::Button2Click() {
  // The mode set here makes the next activation keep the boxes as they are.
  program_.state.OpenMode = shell::open_mode::k2cd1cd;
  Close();
  program_.Felirat->Show();
}

}  // namespace files
