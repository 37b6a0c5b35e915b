// The game widgets' hosts: palettes, object panels, dialogs, ticker and gauge.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

#define CORVANEL_GUI_NAMES_WIDGETS(X)
