// The level backdrop chosen for a level's themes.
#pragma once

// gCurrentBackdrop for a level with these theme bits (the low six count): a random one of
// them, or the first theme's when none is set or the first theme is drawn.
void pickLevelBackdrop(int themes);
