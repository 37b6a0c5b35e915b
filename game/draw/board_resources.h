// The board's resources built once at game start: the arrow toolbar, the scenery catalogue
// and the level backdrops, one per theme.
#pragma once

#include <string>

class Backdrop;
class GuiLookup;
class ShapeLibrary;

inline constexpr int kToolbarFirstX = 4;
inline constexpr int kToolbarSpacing = 25;
inline constexpr int kToolbarY = 6;
inline constexpr int kLevelThemeCount = 6;

// Entry i is the backdrop of theme bit 1 << i; owned here, null until built.
extern Backdrop* gLevelBackdrops[kLevelThemeCount];

// Runs after allocateBoard. False, with a message naming the missing number, when the GUI data
// lack the toolbar's elements or a decoration's rectangle; nothing is then attached or built.
// Without a shape library no backdrops are built.
bool initBoardResources(GuiLookup& gui, const ShapeLibrary* shapes, std::string* error);
// The backdrop of one theme bit (0x01 .. 0x20); null for anything else.
Backdrop* levelBackdropOfTheme(int themeBit);
// At shutdown, beside freeBoard (which frees the toolbar elements).
void freeLevelBackdrops();
