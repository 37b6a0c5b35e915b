// The timed mode's progress through its levels, read by the game's captions.
#pragma once

#include <cstdint>

extern int32_t gTimedLevelCounter;  // timed levels played in this game, 0 for the first
extern bool gInTimedTutorial;       // the timed mode's tutorial is being played
