// The game-state globals and their start values.
#include "game/core/game_globals.h"

bool gEditorMode = false;
bool gPaused = false;
PlayContext gPlayContext = PlayContext::None;
bool gLevelStartRequested = false;
bool gQuitPending = false;
bool gGameStopped = false;
int32_t gTutorialStep = 0;
Backdrop* gCurrentBackdrop = nullptr;
Backdrop* gMenuBackdrop = nullptr;
Backdrop* gPauseBackdrop = nullptr;
MidiSong* gSongToResume = nullptr;
int32_t gClickTimer = 0;
int32_t gCursorFrame = 2;
bool gAudioSuspended = false;
float gLampGlowPhase = 0.0f;
int32_t gBlinkPhase = 0;
int32_t gBlinkTimer = 0;
float gPulse = 0.0f;
int32_t gTitleBannerTimer = 0;
int32_t gLevelClockMs = 0;
GuiElement* gTutorialBubble = nullptr;
int32_t gTutorialTimer = 0;
int32_t gHintDisplayTimer = 0;
bool gHintsRevealed = false;
float gGaugeTarget = 1.0f;
bool gEditorLevelValid = false;

namespace {
// Builds the pulse tween: over 2.0 s from 1.5 to 1.25 with TriangleSquared easing. It is made by a
// function so that resetGameGlobals can put back a fresh copy with the same settings.
Tween makePulseTween() {
    Tween t;
    t.duration = 2.0f;
    t.from = 1.5f;
    t.to = 1.25f;
    t.easing = TweenEasing::TriangleSquared;
    return t;
}
}  // namespace

Tween gPulseTween = makePulseTween();

// Puts the game-state globals back to the front end's start values, including gGameState,
// gTimedMode and gRandomCarColours, which are defined outside this file. gGameStopped is left as
// it is.
void resetGameGlobals() {
    gGameState = GameState::FrontEnd;
    gTimedMode = false;
    gRandomCarColours = false;
    gEditorMode = false;
    gPaused = false;
    gPlayContext = PlayContext::None;
    gLevelStartRequested = false;
    gQuitPending = false;
    gTutorialStep = 0;
    // The chained assignment clears all three backdrop pointers.
    gCurrentBackdrop = gMenuBackdrop = gPauseBackdrop = nullptr;
    gSongToResume = nullptr;
    gClickTimer = 0;
    gCursorFrame = 2;
    gAudioSuspended = false;
    gLampGlowPhase = 0.0f;
    gBlinkPhase = gBlinkTimer = 0;
    gPulse = 0.0f;
    gTitleBannerTimer = 0;
    gLevelClockMs = 0;
    gTutorialBubble = nullptr;
    gTutorialTimer = 0;
    gHintDisplayTimer = 0;
    gHintsRevealed = false;
    gGaugeTarget = 1.0f;
    gEditorLevelValid = false;
    // The tween is rebuilt rather than kept, so whatever it carried from earlier use is replaced.
    gPulseTween = makePulseTween();
}
