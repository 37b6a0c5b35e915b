// The front end: menus, level select, the bank screen, dialogs, results and high scores.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

#define CORVANEL_GUI_NAMES_FRONT_END(X)
