// The tutorials: bubbles, pictures and cue buttons.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

#define CORVANEL_GUI_NAMES_TUTORIAL(X)
