/*
 * Shows the one message window held by the Program and turns its answers into DialogReply words.
 * ShowBox and AskYesNo first call Prepare on that window. ShowPrepared then notes the message in
 * the session log and shows it modally. If the window recorded "Igen" to the exit question,
 * ShowPrepared runs the save on exit only after the window has closed. The window's button
 * handlers call DialogAnswer to replace the stored mode word, and the width, line and log helpers
 * below are pure functions.
 */
#include "shell/message_box.h"

#include "shell/kiszoveg.h"
#include "shell/program.h"

namespace shell {

namespace {

// The save on exit, once the question has closed.
void RunExitSave(Program& program) {
  // A Program without SaveMainSubtitleOnExit counts as a failed save, so DialogReply ends as
  // "nemlepki".
  bool saved = false;
  {
    ExitSaveScope scope(program.state);
    if (program.SaveMainSubtitleOnExit)
      saved = program.SaveMainSubtitleOnExit();
  }
  // Set after the scope has closed, so ExitSaveInProgress is already lowered again when callers
  // read the answer.
  program.state.DialogReply = saved ? dialog_reply::kMentes3 : dialog_reply::kNemlepki;
}

BoxButton ShowPrepared(Program& program, std::string_view caption, std::string_view line1,
                       std::string_view line2, BoxRole role) {
  TKiszoveg& box = *program.Kiszoveg;
  // Checked before logging: a kept-back confirmation is neither shown nor noted in the log, and
  // gives kNone.
  if (role == BoxRole::kSaveConfirmation && program.state.ExitSaveInProgress)
    return BoxButton::kNone;
  program.app.Note(MessageLogLine(caption, line1, line2));
  box.ShowModal();
  // Taking the request clears it, so a message shown by the save itself cannot start the save a
  // second time.
  if (box.TakeExitSaveRequest())
    RunExitSave(program);
  return box.Pressed();
}

}  // namespace

BoxButton ShowBox(Program& program, std::string_view caption, std::string_view icon,
                  std::string_view line1, std::string_view line2, BoxButtons buttons,
                  BoxRole role) {
  program.Kiszoveg->Prepare(caption, icon, line1, line2, buttons);
  return ShowPrepared(program, caption, line1, line2, role);
}

void Inform(Program& program, std::string_view caption, std::string_view line1,
            std::string_view line2, BoxRole role) {
  ShowBox(program, caption, kIconInfo, line1, line2, kOkButton, role);
}

void ShowError(Program& program, std::string_view caption, std::string_view line1,
               std::string_view line2) {
  ShowBox(program, caption, kIconError, line1, line2, kOkButton);
}

BoxButton AskYesNo(Program& program, std::string_view caption, std::string_view line1,
                   std::string_view line2, FirstAnswer first) {
  TKiszoveg& box = *program.Kiszoveg;
  box.Prepare(caption, kIconQuestion, line1, line2, kIgenNemButtons);
  // Must come after Prepare, which always moves the default back to "Igen".
  if (first == FirstAnswer::kNem)
    box.StartOnNem();
  return ShowPrepared(program, caption, line1, line2, BoxRole::kMessage);
}

void ShowNotice(Program& program, const text::Notice& notice) {
  ShowBox(program, notice.caption, notice.icon, notice.line1, notice.line2, kOkButton);
}

bool ShowCheck(Program& program, const timecode::Check& check) {
  if (!check.ok && check.notice)
    ShowNotice(program, *check.notice);
  return check.ok;
}

DialogReplyWord DialogAnswer(DialogReplyWord mode, BoxButton button) {
  if (mode == dialog_reply::kSemmit || mode == dialog_reply::kFelulir ||
      mode == dialog_reply::kFelbontas || mode == dialog_reply::kTorol ||
      mode == dialog_reply::kHozzarendeles) {
    // For example, "felulir" answered with Mégsem gives "nem", and answered with OK keeps
    // "felulir".
    if (button == BoxButton::kIgen)
      return dialog_reply::kIgen;
    if (button == BoxButton::kNem || button == BoxButton::kMegsem)
      return dialog_reply::kNem;
    return mode;
  }
  if (mode == dialog_reply::kMentes2) {
    switch (button) {
      case BoxButton::kIgen:
        return dialog_reply::kMentes3;
      case BoxButton::kNem:
        return dialog_reply::kMentes2;
      case BoxButton::kMegsem:
        return dialog_reply::kNemlepki;
      case BoxButton::kOk:
      case BoxButton::kNone:
        break;
    }
  }
  return mode;
}

int MessageWidth(std::string_view line1, std::string_view line2, int rendered_width1,
                 int rendered_width2) {
  // Equal lengths take the second line's branch. For example, a first line of 11 characters over
  // an empty second line rendered 180 wide gives 280, which is under 330, so the window is 380
  // wide.
  int width = line1.size() > line2.size() ? rendered_width1 + 100 : rendered_width2 + 130;
  return width < 330 ? 380 : width;
}

std::vector<std::string> ShownLines(std::string_view text) {
  std::vector<std::string> lines;
  while (true) {
    // Traced on "a\r\nb\n": the first line is "a\r", trimmed to "a"; the rest is "b\n", whose
    // break is its last character, so the loop stops with {"a", "b"}; "" and "\n" each give one
    // empty line.
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r')
      line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == std::string_view::npos || end + 1 == text.size())
      break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string MessageNote(std::span<const std::string_view> parts) {
  std::string note = "message:";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The first part follows a single blank; every later part follows " | ".
    note += i == 0 ? " " : " | ";
    note += parts[i];
  }
  return note;
}

std::string MessageLogLine(std::string_view caption, std::string_view line1,
                           std::string_view line2) {
  const std::string_view parts[] = {caption, line1, line2};
  std::string line = MessageNote(parts);
  if (line2.empty())
    line.pop_back();  // the blank after the last separator
  return line;
}

}  // namespace shell
