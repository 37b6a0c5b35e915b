// The puzzle-play state the run, the board presses and the commands share.
#pragma once

#include <cstdint>

inline constexpr int kGridlockMs = 3000;       // no car moved for this long: the run is lost
inline constexpr int kStickyDropDistance = 15;  // a carried arrow released this close stays carried
inline constexpr int kBankCompletionTextCount = 14;

extern int32_t gGridlockTimer;       // ms during which no car has moved
extern uint32_t gStartCompletedMask;  // the bank's completed mask when the level started
extern int32_t gShakeMode;           // 0 off, 1 just stopped, 2 the board shakes
extern int32_t gShakeOrigin[2];      // board offset the shake jitters around
extern bool gArrowDragSticky;        // a picked-up arrow stays on the cursor until the next press
extern int32_t gPressPosition[2];    // pointer at the last press on the board
extern const char* const gBankCompletionTexts[kBankCompletionTextCount];

struct ArrowPiece;
extern ArrowPiece* gCarriedArrow;    // the arrow the arrow drag tool carries, or null

void resetPuzzleGlobals();
