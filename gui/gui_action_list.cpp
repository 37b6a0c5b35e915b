// Action lists: reading them and running them.
#include "gui/gui_action_list.h"

#include "core/exception.h"
#include "gui/gui_data_reading.h"

bool GuiActionList::load(ByteStream& s, GuiLookup& set) {
    try {
        const int16_t count = readGuiInt16(s);
        for (int i = 0; i < count; ++i) {
            std::unique_ptr<GuiAction> action(createGuiAction(readGuiInt16(s)));
            if (!action || !action->load(s, set)) return false;
            actions.push_back(std::move(action));
        }
        return true;
    } catch (IOException* e) {
        deleteException(e);
        return false;
    }
}

int GuiActionList::run(ActionRunner& runner) {
    // Actions may run further lists and change the tree, but never this list.
    for (const auto& action : actions) action->execute(runner);
    return static_cast<int>(actions.size());
}
