// The pictures: sprite sheets and interface images, and the rectangles cut from them.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

#define CORVANEL_GUI_NAMES_ART(X)
