// An action list: the actions a click or a transition key runs, one after the other.
#pragma once

#include <memory>
#include <vector>

#include "gui/gui_action.h"

class GuiActionList {
public:
    // Reads a count and that many actions (a count of 0 or below: an empty list); false
    // when the data are cut short or hold an unknown kind or a bad action. The actions
    // read before the failure stay in the list.
    bool load(ByteStream& s, GuiLookup& set);
    // Executes every action in order; the number executed.
    int run(ActionRunner& runner);

    std::vector<std::unique_ptr<GuiAction>> actions;
};
