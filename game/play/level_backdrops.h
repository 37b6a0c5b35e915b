// The six level backdrops, one per theme bit, built when first shown and freed at shutdown.
#pragma once

class Backdrop;

inline constexpr int kLevelThemeCount = 6;

// The backdrop of theme bit (1 << index); null without a shape library.
Backdrop* levelBackdrop(int index);
void freeLevelBackdrops();
// gCurrentBackdrop for a level with these theme bits (the low six count): a random one of
// them, or the first theme's when none is set or the first theme is drawn.
void pickLevelBackdrop(int themes);
