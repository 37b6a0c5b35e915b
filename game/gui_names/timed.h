// The timed mode: its HUD, banners and results.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

#define CORVANEL_GUI_NAMES_TIMED(X)
