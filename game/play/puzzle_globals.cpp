// The puzzle-play globals, their start values and the texts shown when a bank is completed.
#include "game/play/puzzle_globals.h"

int32_t gGridlockTimer = 0;
uint32_t gStartCompletedMask = 0;
int32_t gShakeMode = 0;
int32_t gShakeOrigin[2] = {0, 0};
bool gArrowDragSticky = false;
int32_t gPressPosition[2] = {0, 0};
ArrowPiece* gCarriedArrow = nullptr;

// The array's size is fixed by kBankCompletionTextCount, so any entries left without an
// initializer would be null.
const char* const gBankCompletionTexts[kBankCompletionTextCount] = {
    "Tutorial done: now the streets are yours!",
    "Now it starts getting a little harder...",
    "Seems like you are getting the hang of this!",
    "Hope you haven't got a splitting headache!",
    "Warming up nicely...",
    "The power of the marlock is strong in you...",
    "Starting to raise a sweat?",
    "You are halfway there!",
    "A lesser mind would have given up by now!",
    "Woah! I thought we had you on these ones!",
    "Your training is over - now they get hard.",
    "You have achieved the rank of 'Master'",
    "Are you ready for the final test?",
    "You are now a GRANDMASTER of Corvanel!",
};

// Puts each global above back to its start value; gBankCompletionTexts is constant and untouched.
// Clearing gCarriedArrow only forgets the pointer and does not return the arrow to the toolbar,
// unlike putBackCarriedArrow.
void resetPuzzleGlobals() {
    gGridlockTimer = 0;
    gStartCompletedMask = 0;
    gShakeMode = 0;
    gShakeOrigin[0] = gShakeOrigin[1] = 0;
    gArrowDragSticky = false;
    gPressPosition[0] = gPressPosition[1] = 0;
    gCarriedArrow = nullptr;
}
