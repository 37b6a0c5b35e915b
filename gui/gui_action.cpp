// The action base: its load wrapper and the factory by kind code.
#include "gui/gui_action.h"

#include "core/exception.h"
#include "gui/element_actions.h"
#include "gui/runner_actions.h"

// Only an IOException thrown as a pointer is caught and freed; any other exception passes on.
// Fields read before the failure keep their values.
bool GuiAction::load(ByteStream& s, GuiLookup& set) {
    try {
        readFields(s, set);
        return true;
    } catch (IOException* e) {
        deleteException(e);
        return false;
    }
}

// The caller owns the returned action and must still load its fields; a null return for an unknown
// code makes GuiActionList::load fail.
GuiAction* createGuiAction(int16_t kind) {
    switch (kind) {
    case GuiActionKind::SetImage: return new SetImageAction();
    case GuiActionKind::SetImageRect: return new SetImageRectAction();
    case GuiActionKind::SetColour: return new SetColourAction();
    case GuiActionKind::SetText: return new SetTextAction();
    case GuiActionKind::SetCommandOnce: return new SetCommandOnceAction();
    case GuiActionKind::SetEnabled: return new SetEnabledAction();
    case GuiActionKind::SetCommand: return new SetCommandAction();
    case GuiActionKind::ClearCommands: return new ClearCommandsAction();
    case GuiActionKind::SendCommand: return new SendCommandAction();
    case GuiActionKind::RunActionList: return new RunActionListAction();
    case GuiActionKind::StartTransition: return new StartTransitionAction();
    default: return nullptr;
    }
}
