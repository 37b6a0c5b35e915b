// Puzzle play and the editor in a level: the HUD, popups, pause menu and tool panel.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

#define CORVANEL_GUI_NAMES_PLAY(X)
