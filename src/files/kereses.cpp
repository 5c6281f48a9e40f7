/*
 * Builds the fixed-size, always-on-top open window and chains the drive box to the folder tree,
 * and the folder tree and the filter box to the file list, so that a choice in one refreshes the
 * next. The handlers are wired last.
 */
#include "files/kereses.h"

#include "shell/program.h"

namespace files {

TKereses::TKereses(shell::Program& program) : Form(program.app, "Kereses"), program_(program) {
  SetCaption("Felirat megnyitása");
  SetBounds(0, 0, 580, 539);
  SetConstraints({.min_width = 580, .max_width = 580, .min_height = 539, .max_height = 539});
  SetBorderIcons({.system_menu = false, .minimize = false, .maximize = false});
  SetStayOnTop(true);
  SetPosition(ui::FormPosition::kScreenCenter);

  DriveComboBox1.SetDirList(&DirectoryListBox1);
  DirectoryListBox1.SetFileList(&filelistbox);
  filelistbox.SetMask("*.srt;*.sub");
  FilterComboBox1.SetFileList(&filelistbox);
  FilterComboBox1.SetFilter("Feliratok (*.srt,*.sub)|*.srt;*.sub");

  e1.SetReadOnly(true);
  megnyitas.SetCaption("Megnyitás");
  // Stays disabled until a file in the list is clicked; filelistboxClick enables it.
  megnyitas.SetEnabled(false);
  Button1.SetCaption("<<< Vissza");

  WireHandlers();
  Created();
}

void TKereses::ShowChosenName(std::string_view name) {
  e1.SetText(name);
}

}  // namespace files
