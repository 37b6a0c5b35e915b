// The timed mode's progress through its levels.
#include "game/timed/timed_state.h"

int32_t gTimedLevelCounter = 0;
bool gInTimedTutorial = false;
