// The game-state globals the game writes and the simulation, the widgets and the drawing
// read. gGameState, gTimedMode and gRandomCarColours live with the simulation
// (model/game_mode.h).
#pragma once

#include <cstdint>

#include "gui/tween.h"
#include "model/game_mode.h"

class Backdrop;
class GuiElement;
class MidiSong;

// Where the level being played came from.
enum class PlayContext { None = 0, BankLevel = 2, CustomLevel = 3, CareerLevel = 4, Timed = 5 };

extern bool gEditorMode;           // the level editor is open (editing or test-running)
extern bool gPaused;               // the pause menu is open
extern PlayContext gPlayContext;
extern bool gLevelStartRequested;  // the front-end tick starts the level once it has zoomed out
extern bool gQuitPending;          // the front-end tick ends the program once it has zoomed out
extern bool gGameStopped;          // the quit request is posted: update and render do nothing
extern int32_t gTutorialStep;      // 0: no tutorial
extern Backdrop* gCurrentBackdrop; // drawn behind the level; null: none
extern Backdrop* gMenuBackdrop;
extern Backdrop* gPauseBackdrop;
extern MidiSong* gSongToResume;    // the looping song that should be playing
extern int32_t gClickTimer;        // ms; while positive the cursor shows its pressed frame
extern int32_t gCursorFrame;       // 0 over a clickable element, 1 just after a click, 2 elsewhere
extern bool gAudioSuspended;       // silenced because the window lost the focus
extern float gLampGlowPhase;       // 0 to 7, one step every 3000 ms
extern int32_t gBlinkPhase;        // 0 to 3, one step every 125 ms
extern int32_t gBlinkTimer;        // ms left of the current blink step
extern float gPulse;               // 0 to 1 and back once a second
extern int32_t gTitleBannerTimer;  // ms left of the level-title banner
extern int32_t gLevelClockMs;      // counts up in puzzle play, down in the timed mode
extern GuiElement* gTutorialBubble;  // the tutorial bubble shown, or null
extern int32_t gTutorialTimer;     // ms
extern int32_t gHintDisplayTimer;  // ms; while positive the revealed hints are drawn on the board
extern bool gHintsRevealed;        // a revealed hint the player has not looked at yet
extern float gGaugeTarget;         // where the front-end gauge moves to
extern bool gEditorLevelValid;     // the edited level passed its last check
extern Tween gPulseTween;          // breathes the menu's scaling groups: 2 s from 1.5 to 1.25 and back

// Every global above (and the simulation's mode flags) back at its start value.
void resetGameGlobals();
