// The board's interface numbers as constants. They join the data build's checked list once
// the interface data hold the board's art; until then only the code names them.
#pragma once

#include "game/gui_names/board.h"

namespace GuiName {
#define CORVANEL_BOARD_GUI_NAME_CONSTANT(need, name, number) inline constexpr int name = number;
CORVANEL_GUI_NAMES_BOARD(CORVANEL_BOARD_GUI_NAME_CONSTANT)
#undef CORVANEL_BOARD_GUI_NAME_CONSTANT
}  // namespace GuiName
