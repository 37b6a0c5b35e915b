// Action runner: hands command codes to the application state, runs action lists and
// starts transitions.
#include "gui/action_runner.h"

#include "gui/command_sink.h"
#include "gui/gui_action_list.h"
#include "gui/gui_lookup.h"
#include "gui/transition_player.h"

void ActionRunner::sendCommand(int code) {
    if (state) state->handleCommand(code);
}

int ActionRunner::runAction(int index) {
    GuiActionList* list = resources ? resources->actionList(index) : nullptr;
    if (!list || nesting_ >= kMaxActionListNesting) return 0;
    ++nesting_;
    const int n = list->run(*this);
    --nesting_;
    return n;
}

void ActionRunner::startTransition(Transition* t, bool delayed) {
    if (!player || !t) return;
    if (delayed) player->start(t, kDelayedTransitionMs);
    else player->startNow(t);
}
