// The editor's own scopes of the row commands, so that every way out of a command leaves
// InternalUpdate lowered and the panel on the current row.
#pragma once

#include "shell/state.h"

namespace editor {

class TFelirat;

// When the scope ends the panel is filled again from the current row (ShowCurrentRowAfterCommand),
// unless InternalUpdate is still raised or the table's controls are still off: the last
// EnableControls does it then.
//
// The table's notifications do not reload the row panel while InternalUpdate is raised, so a
// command that moved the cursor or rebuilt the rows would leave the panel on a row that is
// no longer current, and the next key typed into the text box would be written into the
// current row. A command whose last post is to reload the panel holds this scope around an
// inner shell::InternalUpdateEndsLowered that ends before that post.
class PanelFollowsCommand {
 public:
  explicit PanelFollowsCommand(TFelirat& editor) : editor_(editor) {}
  ~PanelFollowsCommand();
  PanelFollowsCommand(const PanelFollowsCommand&) = delete;
  PanelFollowsCommand& operator=(const PanelFollowsCommand&) = delete;

 private:
  TFelirat& editor_;
};

// A row command made whole with InternalUpdate raised: raised at once, lowered when the
// command is over (the row commands leave it lowered, whatever they found: see
// shell::InternalUpdateEndsLowered), then the panel follows the current row.
class CommandUpdateScope {
 public:
  explicit CommandUpdateScope(TFelirat& editor);

 private:
  // Ended in the reverse order: the flag is lowered before the panel is filled.
  PanelFollowsCommand panel_;
  shell::InternalUpdateEndsLowered internal_;
};

}  // namespace editor
