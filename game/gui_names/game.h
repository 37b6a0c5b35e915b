// The game object: boot, letterbox and the elements init looks up.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

#define CORVANEL_GUI_NAMES_GAME(X)
