// Looking up the numbered GUI images and rectangles of the board art.
#include "game/draw/board_art.h"

#include "gui/gui_lookup.h"

Texture* BoardArt::image(int index) const { return gui ? gui->image(index) : nullptr; }

const Rect* BoardArt::rect(int index) const { return gui ? gui->rect(index) : nullptr; }
