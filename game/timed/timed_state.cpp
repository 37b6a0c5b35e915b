// The timed mode's progress through its levels, and the timed tutorial's counters.
#include "game/timed/timed_state.h"

int32_t gTimedLevelCounter = 0;
bool gInTimedTutorial = false;
int32_t gTutorialRequestCount = 0;
int32_t gTutorialDeliveriesLeft = 0;
bool gTimedTutorialFlags[4] = {};
