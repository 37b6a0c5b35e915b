// The board's resources built once at game start: the arrow toolbar and the scenery catalogue.
#pragma once

#include <string>

class GuiLookup;

inline constexpr int kToolbarFirstX = 4;
inline constexpr int kToolbarSpacing = 25;
inline constexpr int kToolbarY = 6;

// Runs after allocateBoard. False, with a message naming the missing number, when the GUI data
// lack the toolbar's elements or a decoration's rectangle; nothing is left half-attached.
bool initBoardResources(GuiLookup& gui, std::string* error);
