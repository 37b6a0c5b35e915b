// The front end: menus, level select, the bank screen, dialogs, results and high scores.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

#define CORVANEL_GUI_NAMES_FRONT_END(X) \
    X(Tree, MenuPulseFollower, 31) /* breathing menu item, scaled with the leader */ \
    X(Tree, MenuPulseLeader, 32) /* breathing menu item */ \
    X(Element, PasteButton, 62) /* bank screen: needs a level on the clipboard */ \
    X(Element, UseSlotButton, 63) /* bank screen: needs a valid level in the slot */ \
    X(Element, BankButtons, 64) /* bank screen: the buttons' panel */ \
    X(Element, SwapButton, 70) /* bank screen: needs a level on the clipboard */ \
    X(Element, BankInfoPanel, 1337) /* bank screen: the selected bank's panel */ \
    X(Element, BankPreviewHost, 1157) /* bank screen: the selected level's preview */ \
    X(Element, ClipboardPreviewHost, 1326) /* bank screen: the clipboard's level */ \
    X(Element, TimedTutorialTick, 1147) /* timed menu: the tutorial option's tick */ \
    X(ButtonElement, MenuCareerButton, 3001) /* main menu: the career's level select */ \
    X(ButtonElement, MenuTimedButton, 3002) /* main menu: the timed mode */ \
    X(ButtonElement, MenuEditorButton, 3003) /* main menu: the level editor */ \
    X(ButtonElement, MenuCustomButton, 3004) /* main menu: custom levels */ \
    X(ButtonElement, MenuQuitButton, 3005) /* main menu: quit */
