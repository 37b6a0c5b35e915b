// The timed mode's progress through its levels and the state of the level being played.
#include "game/timed/timed_state.h"

#include "game/timed/arrow_queue.h"
#include "game/timed/bonus_event.h"
#include "game/timed/timed_requests.h"

int32_t gTimedLevelCounter = 0;
bool gInTimedTutorial = false;
int32_t gTimedGridlockTimer = -1;
int32_t gTutorialRequestCount = 0;
int32_t gTutorialDeliveriesLeft = 3;
bool gTimedTutorialFlags[kTimedTutorialFlagCount] = {};

namespace {
constexpr int32_t kTutorialRequestsHeld = 2147483647;  // the tutorial issues its own requests
constexpr int32_t kTutorialDeliveries = 3;
}  // namespace

void beginTimedLevel() {
    gBonusEvent.stop();
    gPreviousBonusEvent = BonusEvent::None;
    gFirstRequestPending = 1;
    gRequestTimerMs = gInTimedTutorial ? kTutorialRequestsHeld : 0;
    gTimedGridlockTimer = -1;
    gPlacedArrowCount = countPlacedArrows();
    gTutorialRequestCount = 0;
    gTutorialDeliveriesLeft = kTutorialDeliveries;
    for (bool& shown : gTimedTutorialFlags) shown = false;
}
