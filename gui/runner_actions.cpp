// The runner actions: reading their fields and handing them to the runner.
#include "gui/runner_actions.h"

#include "gui/action_runner.h"
#include "gui/gui_data_reading.h"
#include "gui/gui_lookup.h"

// Only the code is stored; the lookup argument goes unused.
void SendCommandAction::readFields(ByteStream& s, GuiLookup&) { code = readGuiInt16(s); }

void SendCommandAction::execute(ActionRunner& runner) { runner.sendCommand(code); }

void RunActionListAction::readFields(ByteStream& s, GuiLookup&) { index = readGuiInt16(s); }

void RunActionListAction::execute(ActionRunner& runner) { runner.runAction(index); }

// Any nonzero byte marks the transition as started with a delay.
void StartTransitionAction::readFields(ByteStream& s, GuiLookup&) {
    index = readGuiInt16(s);
    delayed = s.readU8() != 0;
}

void StartTransitionAction::execute(ActionRunner& runner) {
    // With no resource set attached the action does nothing; otherwise the index is looked up
    // afresh each time the action runs.
    if (runner.resources) runner.startTransition(runner.resources->transition(index), delayed);
}
