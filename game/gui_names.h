// The numbers by which the game's code addresses its interface data (archive entry 290),
// declared once. The code uses the constants in GuiName; the data build checks that the
// compiled interface has, at each number, an item of the kind declared here.
#pragma once

// The kind of item a number must name.
enum class GuiNeed {
    Tree,           // a tree root (its index)
    Element,        // any element (a tree index or a lookup id, as the lookups take it)
    TextElement,    // text or coloured text
    ImageElement,   // image or tiled image
    ButtonElement,  // button with or without state rectangles
    ColourBox,
    ScalingGroup,
    Image,
    Rect,
    Font,
    String,
    Transition,
    ActionList,
    // Kinds that also bind how the data may use the item (checked by the data build):
    AttachedTree,       // a tree root the code attaches, detaches or tests for being attached
    InputHost,          // hosts a widget that reads mouse presses itself: no command at or above it
    FrontEndInputHost,  // the same in the front end, where a pass-through list may lie above it
    PassThroughList,    // an action list whose front-end clicks leave the press to the widget below
    LeaveResultsList,   // an action list run on the return to the front end, before the menus are back
    OpenedTransition,   // a transition the code starts once the letterbox has closed
};

struct GuiRequirement {
    GuiNeed need;
    int number;
    const char* name;
};

// X(need, name, number) for every number the code addresses, one list per group of screens.
#include "game/gui_names/fonts.h"
#include "game/gui_names/art.h"
#include "game/gui_names/front_end.h"
#include "game/gui_names/play.h"
#include "game/gui_names/timed.h"
#include "game/gui_names/tutorial.h"
#include "game/gui_names/widgets.h"
#include "game/gui_names/game.h"
#include "game/gui_names/dialogs.h"

#define CORVANEL_GUI_NAMES(X) \
    CORVANEL_GUI_NAMES_FONTS(X) \
    CORVANEL_GUI_NAMES_ART(X) \
    CORVANEL_GUI_NAMES_FRONT_END(X) \
    CORVANEL_GUI_NAMES_PLAY(X) \
    CORVANEL_GUI_NAMES_TIMED(X) \
    CORVANEL_GUI_NAMES_TUTORIAL(X) \
    CORVANEL_GUI_NAMES_WIDGETS(X) \
    CORVANEL_GUI_NAMES_GAME(X) \
    CORVANEL_GUI_NAMES_DIALOGS(X)

namespace GuiName {
#define CORVANEL_GUI_NAME_CONSTANT(need, name, number) inline constexpr int name = number;
CORVANEL_GUI_NAMES(CORVANEL_GUI_NAME_CONSTANT)
#undef CORVANEL_GUI_NAME_CONSTANT
}  // namespace GuiName

inline constexpr GuiRequirement kGuiRequirements[] = {
#define CORVANEL_GUI_NAME_REQUIREMENT(need, name, number) {GuiNeed::need, number, "GuiName::" #name},
    CORVANEL_GUI_NAMES(CORVANEL_GUI_NAME_REQUIREMENT)
#undef CORVANEL_GUI_NAME_REQUIREMENT
};
