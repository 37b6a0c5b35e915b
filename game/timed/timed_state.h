// The timed mode's progress through its levels, read by the game's captions, and the timed
// tutorial's own counters.
#pragma once

#include <cstdint>

extern int32_t gTimedLevelCounter;  // timed levels played in this game, 0 for the first
extern bool gInTimedTutorial;       // the timed mode's tutorial is being played
extern int32_t gTutorialRequestCount;   // requests issued so far in the timed tutorial
extern int32_t gTutorialDeliveriesLeft; // deliveries until the tutorial's requests start
// Timed tutorial steps already shown, by TimedTutorialFlag.
extern bool gTimedTutorialFlags[4];

enum TimedTutorialFlag { DeliveredStepShown = 0, BonusCarSeen = 1 };
