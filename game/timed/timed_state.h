// The timed mode's progress through its levels, read by the game's captions, and the state
// of a timed level that the update keeps between steps.
#pragma once

#include <cstdint>

extern int32_t gTimedLevelCounter;  // timed levels played in this game, 0 for the first
extern bool gInTimedTutorial;       // the timed mode's tutorial is being played

inline constexpr int32_t kTimedGridlockMs = 3000;
extern int32_t gTimedGridlockTimer;      // -1 while the board is not congested
extern int32_t gTutorialRequestCount;    // requests issued so far in the timed tutorial
extern int32_t gTutorialDeliveriesLeft;  // deliveries until the timed tutorial's delivery step

// Steps of the timed tutorial already shown.
enum TimedTutorialFlag { kDeliveriesStepFlag, kBonusCarSeenFlag, kFirstMissFlag, kSecondMissFlag, kTimedTutorialFlagCount };
extern bool gTimedTutorialFlags[kTimedTutorialFlagCount];

// A timed level starts: the first request announces itself, no bonus event runs or was
// drawn, the arrows are counted afresh and the tutorial's own requests start over.
void beginTimedLevel();
