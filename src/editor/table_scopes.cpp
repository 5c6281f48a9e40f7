/*
 * Destroying a PanelFollowsCommand refills the editor's row panel, and CommandUpdateScope pairs
 * that scope with an InternalUpdate scope on the program's shared state.
 */
#include "editor/table_scopes.h"

#include "editor/felirat.h"
#include "shell/program.h"

namespace editor {

PanelFollowsCommand::~PanelFollowsCommand() {
  editor_.ShowCurrentRowAfterCommand();
}

CommandUpdateScope::CommandUpdateScope(TFelirat& editor)
    : panel_(editor), internal_(editor.program_.state) {}

}  // namespace editor
