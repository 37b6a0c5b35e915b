// One update of the game, in its fixed order, and the pieces of it shared with the front end.
#include "app/display_settings.h"
#include "audio/music_player.h"
#include "audio/sound_group.h"
#include "audio/sound_mixer.h"
#include "core/crt_random.h"
#include "core/frame_clock.h"
#include "game/core/game.h"
#include "game/core/game_command.h"
#include "game/core/game_globals.h"
#include "game/core/game_platform.h"
#include "game/core/game_sound.h"
#include "game/core/press_gate.h"
#include "game/core/title_banner_places.h"
#include "game/effects/backdrop.h"
#include "game/effects/particle_system.h"
#include "game/data/game_data.h"
#include "game/gui_names.h"
#include "game/play/board_placement.h"
#include "game/timed/timed_banner_rest.h"
#include "game/timed/timed_state.h"
#include "game/widgets/edit_box_element.h"
#include "game/widgets/slider_element.h"
#include "gui/action_runner.h"
#include "gui/counter_element.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/input_state.h"
#include "gui/resource_set.h"
#include "gui/scaling_group_element.h"
#include "gui/transition_player.h"
#include "model/board.h"
#include "model/board_types.h"
#include "model/level.h"
#include "model/play_session.h"

namespace {
constexpr float kLampGlowPhases = 7.0f;
constexpr float kLampGlowStepMs = 3000.0f;
constexpr float kLevelZoomPerMs = 0.0008f;  // a level opens in 1250 ms
constexpr float kLeaveZoomPerMs = 0.001f;   // every screen closes in 1000 ms
constexpr int kTitleBannerMs = 5000;
constexpr int kBlinkStepMs = 125;
constexpr int kBlinkPhases = 4;
constexpr int kPulsePeriodMs = 1000;
constexpr int kLastTimedLevel = 3;          // the timed levels rotate 0 to 3
constexpr int kTutorialBoardStep = 31;      // the tutorial step that works the hint button
constexpr int kTutorialTimerStep = 43;
constexpr int kShortTutorialLevel = 5;      // the first bank's level without some HUD buttons

void show(GuiElement* e, bool visible) {
    if (visible) e->flags |= ElementFlag::Visible;
    else e->flags &= ~ElementFlag::Visible;
}

bool enabled(const GuiElement* e) { return e->hasFlags(ElementFlag::Enabled); }

bool inPlay() { return gGameState == GameState::Planning || gGameState == GameState::Running; }

void silenceSoundGroups() {
    for (int group : {kEffectsGroup, kStreamGroup, kAmbientGroup}) {
        setSoundGroupVolume(group, 0.0f);
        setSoundGroupLevel(group, 0.0f);
    }
}

void setGroupVolumesFromSettings() {
    setMusicVolume(static_cast<float>(gMusicVolume) / 255.0f);
    setSoundGroupVolume(kEffectsGroup, static_cast<float>(gSfxVolume) / 255.0f);
    setSoundGroupVolume(kStreamGroup, static_cast<float>(gStreamVolume) / 255.0f);
    setSoundGroupVolume(kAmbientGroup, static_cast<float>(gAmbientVolume) / 255.0f);
}
}  // namespace

// The menu may still be leaving (Space or a focus loss right after Resume): its leaving would
// detach it once it had come back, leaving the game paused with no menu and no pause button.
void Game::openPauseMenu() {
    transitionPlayer->stop(gGuiResources->transition(GuiName::PauseMenuOut));
    actionRunner->runAction(GuiName::OpenPauseMenu);
}

void Game::update(int stepMs, bool firstStepOfFrame) {
    if (gGameStopped) return;
    updateScreen(stepMs, firstStepOfFrame);
    dropUnusedKeys();
}

void Game::updateScreen(int ms, bool firstStepOfFrame) {
    if (gamePlatform().isWindowActive() && !isMusicPlaying() && gSongToResume) playMusic(gSongToResume, true);
    crtRand();  // the shared random sequence moves on once per update

    forgetQuestionGone();
    takePauseKey();

    gLampGlowPhase += static_cast<float>(ms) / kLampGlowStepMs;
    if (gLampGlowPhase >= kLampGlowPhases) gLampGlowPhase = 0.0f;
    if (isTutorialBoard(bank, false)) gBoardOffsetY = tutorialBoardOffsetY();
    show(elements.frontEndOverlay, false);
    if (gClickTimer > 0) {
        gClickTimer -= ms;
        gCursorFrame = 1;
    }
    followVolumeSliders();
    followWindowFocus();
    updateSound(static_cast<float>(ms) / 1000.0f);
    updateMusic(static_cast<float>(ms) / 1000.0f);
    if (firstStepOfFrame) gInput->poll();
    releaseFocusOutside(gGuiRoot);
    // An element taken from the screen while it held the mouse (its screen left under a held
    // button) never sees the release: no click would reach anything again.
    if (gMouseCaptureElement && !gMouseCaptureElement->isWithin(gGuiRoot)) gMouseCaptureElement->releaseMouse();
    followCloseRequest(ms);
    // Worked out once for the press and the keys, after everything that may have brought a
    // dialog (a focus loss, Space, a close request): what they were made on.
    const GuiElement* dialog = frontDialog();
    gatePresses(dialog);
    gateKeys(dialog);
    if (gEditorMode) gBoardOffsetX = gBoardOffsetY = 0;

    if (gGameState == GameState::FrontEnd && updateFrontEnd(ms)) return;

    // Shut while a press would show nothing, or the press would reach it all the same.
    elements.hintButton->setEnabledRecursive(gTutorialStep == kTutorialBoardStep ||
                                             (enabled(elements.pauseButton) && hintPressShowsSomething()));
    if (gCurrentBackdrop) gCurrentBackdrop->update(ms);
    updateZoom(ms);
    dispatchClick(false);
    transitionPlayer->advance(ms);
    placeTutorialBubble();
    gGuiRoot->update(ms);

    if (gTimedMode) {
        if (GuiElement* parent = elements.arrowToolbar->parent) parent->removeChild(elements.arrowToolbar);
        // The level's Time is held with its countdown, behind a question too, which leaves
        // the board panel as it was.
        if (runResult == 0) {
            if (enabled(elements.boardPanel) && question == Question::None) gPlaySession.endPause(gFrameTime);
            else if (!gPlaySession.isPaused()) gPlaySession.beginPause(gFrameTime);
        }
    }

    // A question in front holds the level as the pause menu does (the clock, the cars, the
    // timed game's timers, a test run), and after No or Cancel it goes on where it stood.
    if (gPaused || question != Question::None) {
        if (gPaused && gTutorialBubble) show(gTutorialBubble, false);
        updateOptionButtons();
        return;
    }
    if (gTutorialBubble) show(gTutorialBubble, true);

    updateTitleBanner(ms);
    updatePulse(ms);

    if (gTimedMode) {
        if (gInTimedTutorial) gBoardOffsetY = tutorialBoardOffsetY();
        if (zoom >= 1.0f) updateTimedMode(ms);
        return;
    }

    // The first bank hides part of the HUD; every other level shows it again, or it would stay
    // hidden once the tutorial had been played.
    const bool tutorialBank = bank == gBuiltInBanks[0];
    show(elements.tutorialHidden[0], !tutorialBank);
    for (int i = 1; i < 4; ++i) show(elements.tutorialHidden[i], !(tutorialBank && levelIndex == kShortTutorialLevel));

    if (gGameState == GameState::Running) {
        for (int i = fastForward ? 4 : 1; i > 0; --i) updateRun(ms);
    } else {
        updatePlanning(ms);
        if (gEditorMode) {
            takeEditorKey();
            markChosenTool();
        }
    }

    updateBlink(ms);
    advanceMenuPulse(ms);

    updateLevelClock(ms);
    if (celebrating && gParticles) emitAmbientSparkles(sparkleTimer, ms, *gParticles);
    if (gParticles) gParticles->update(ms * 600);
    updateOptionButtons();
    updateHintButton();
    updateTutorialUi();
    if (gHintDisplayTimer > 0) gHintDisplayTimer -= ms;
}

void Game::followVolumeSliders() {
    SliderElement* effects = volumeSliders[0];
    SliderElement* music = volumeSliders[1];
    if (effects->hasFlags(ElementFlag::Enabled) != gSoundAvailable) effects->setEnabledRecursive(gSoundAvailable);
    if (music->hasFlags(ElementFlag::Enabled) != gMusicAvailable) music->setEnabledRecursive(gMusicAvailable);
    const bool changed = gSfxVolume != effects->value || gMusicVolume != music->value;
    gSfxVolume = effects->value;
    gMusicVolume = music->value;
    // Heard while the slider moves, not only when the window next regains the focus.
    if (changed && gamePlatform().isWindowActive() && !gAudioSuspended) setGroupVolumesFromSettings();
}

void Game::followWindowFocus() {
    if (gamePlatform().isWindowActive()) {
        if (gAudioSuspended) {
            resumeMusicStream();
            setGroupVolumesFromSettings();
            for (int group : {kEffectsGroup, kStreamGroup, kAmbientGroup}) fadeSoundGroupTo(group, 1.0f);
            gAudioSuspended = false;
        }
        return;
    }
    if (!gAudioSuspended) {
        pausedFrame();
        if (pauseMenuAllowed()) openPauseMenu();
    }
    silenceSoundGroups();
}

// The shell holds the game (a full-screen window deactivated, a minimised one): the updates
// stop, so the first paused frame does what a focus loss does to the audio, or the music
// would play on. The first update with the focus brings it back.
void Game::pausedFrame() {
    if (gAudioSuspended) return;
    gAudioSuspended = true;
    pauseMusicStream();
    silenceSoundGroups();
}

void Game::dispatchClick(bool frontEnd) {
    if (carryingArrow()) return;
    if (!(gInput->pressedButtons & MouseButton::Left) || gMouseCaptureElement) return;
    const int point[2] = {gInput->mouseX, gInput->mouseY};
    const int command = gGuiRoot->dispatchClick(point, actionRunner);
    if (command < 0) return;
    dropKeysBeforeClick();
    gClickTimer = kClickTimerMs;
    if (frontEnd && command == GuiName::NoHoverPanel) return;
    playGameSound(gSounds[kClickSoundSlot], false);
    gInput->pressedButtons &= ~MouseButton::Left;
}

void Game::updateZoom(int ms) {
    if (inPlay()) {
        if (!gCurrentBackdrop || zoom >= 1.0f) return;
        zoom += static_cast<float>(ms) * kLevelZoomPerMs;
        if (zoom < 1.0f) return;
        zoom = 1.0f;
        if (gEditorMode) return;
        if (gTimedMode && !gInTimedTutorial)
            startTimedBanner(*transitionPlayer, GuiName::TimedLevelIntro, GuiName::TimedBannerB);
        if (bank != gBuiltInBanks[0] && !gTimedMode) startTitleBanner();
        startTutorial();
        return;
    }
    if (gGameState != GameState::LeavingLevel && gGameState != GameState::LeavingToNextLevel) return;
    if (zoom <= 0.0f) return;
    zoom -= static_cast<float>(ms) * kLeaveZoomPerMs;
    if (zoom > 0.0f) return;
    zoom = 0.0f;
    // Anything past the last timed level (the tutorial's among them) starts the rotation again.
    if (gTimedMode) levelIndex = levelIndex >= kLastTimedLevel ? 0 : levelIndex + 1;
    if (gGameState == GameState::LeavingToNextLevel) loadNextLevel();
}

bool Game::letterboxMoving() const {
    switch (gGameState) {
    case GameState::FrontEnd: return frontEndLetterboxMoving();
    case GameState::LeavingLevel:
    case GameState::LeavingToNextLevel: return true;
    default: return gCurrentBackdrop && zoom < 1.0f;  // as updateZoom opens a level
    }
}

// The strips' places are searched as the banner starts, over the board as it then stands, and
// kept while it shows.
void Game::startTitleBanner() {
    gTitleBannerTimer = kTitleBannerMs;
    titleBannerPlaces = placeTitleBanner(elements.levelNameBanner, elements.subtitleBanner, levelSubtitleText);
}

void Game::updateTitleBanner(int ms) {
    if (gEditorMode || gTitleBannerTimer <= 0 || zoom < 1.0f) return;
    gTitleBannerTimer -= ms;
    const float t = static_cast<float>(gTitleBannerTimer) / static_cast<float>(kTitleBannerMs);
    const float e = t > 0.8f ? (1.0f - t) * 5.0f : t < 0.2f ? t * 5.0f : 1.0f;
    GuiElement* name = elements.levelNameBanner;
    GuiElement* subtitle = elements.subtitleBanner;
    const BannerPlaces& places = titleBannerPlaces;
    name->rect.x = places.name.x;
    name->rect.y = e * (places.name.y + 64.0f) - 64.0f;
    name->update(0);
    if (gCurrentLevel && gCurrentLevel->subtitle.length() > 0) {
        subtitle->rect.x = places.subtitle.x;
        subtitle->rect.y = 512.0f - e * (512.0f - places.subtitle.y);
        subtitle->update(0);
    }
}

void Game::updatePulse(int ms) {
    pulseMs -= static_cast<float>(ms);
    while (pulseMs < 0.0f) pulseMs += static_cast<float>(kPulsePeriodMs);
    const float half = pulseMs > kPulsePeriodMs / 2 ? kPulsePeriodMs - pulseMs : pulseMs;
    gPulse = half * 0.002f;
}

// The breathing menu signs: the leader's scale follows the tween and the follower copies it.
void Game::advanceMenuPulse(int ms) {
    gPulseTween.target = &elements.pulseLeader->groupScale;
    gPulseTween.advance(static_cast<float>(ms) / 1000.0f);
    gPulseTween.target = &elements.pulseFollower->groupScale;
    gPulseTween.apply();
}

void Game::updateBlink(int ms) {
    gBlinkTimer -= ms;
    if (gBlinkTimer >= 0) return;
    const int steps = (-gBlinkTimer - 1) / kBlinkStepMs + 1;
    gBlinkPhase = (gBlinkPhase + steps) % kBlinkPhases;
    gBlinkTimer = kBlinkStepMs - 1 - ((-gBlinkTimer - 1) % kBlinkStepMs);
}

void Game::updateLevelClock(int ms) {
    if (inPlay() && runResult < 1) {
        clockCounter->rollUp = true;
        gLevelClockMs += ms;
        const int seconds = (gLevelClockMs > 0 ? gLevelClockMs : 0) / 1000;
        clockCounter->value = seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60;
    }
    if (gTutorialStep == kTutorialTimerStep) updateTutorialTimer(ms);
}

void Game::updateHintButton() {
    ScalingGroupElement* hint = elements.hintButton;
    if (!enabled(elements.boardPanel) && gTutorialStep != kTutorialBoardStep) {
        hint->groupScale = 1.0f;
        return;
    }
    if (gEditorMode) {
        // Checked by the update, so that Test follows the level however seldom it is drawn.
        gEditorLevelValid = gCurrentLevel && gCurrentLevel->validate();
        if (gEditorLevelValid) elements.runButton->flags |= ElementFlag::Enabled;
        else elements.runButton->flags &= ~ElementFlag::Enabled;
    } else if (gTutorialStep == 0 && gCurrentLevel) {
        const bool useful = hintPressShowsSomething();
        for (GuiElement* e : {static_cast<GuiElement*>(hint), hint->firstChild}) {
            if (!e) continue;
            if (useful) e->flags |= ElementFlag::Enabled;
            else e->flags &= ~ElementFlag::Enabled;
        }
    }
    if (!(gHintsRevealed && zoom >= 1.0f && hint->hasFlags(ElementFlag::Visible))) {
        hint->groupScale = 1.0f;
        return;
    }
    hint->groupScale = 1.0f + gPulse * 0.5f;
    for (int i = 0; i < 3; ++i)
        if ((crtRand() & 31) == 0) emitHintSparkle();
}

void Game::emitHintSparkle() {
    constexpr int kSparkleSize = 24;
    constexpr int kSparkleOffset = -4;
    const GuiElement* hint = elements.hintButton;
    const int x = static_cast<int>(hint->absoluteX + randomFloat(hint->rect.w)) + kSparkleOffset;
    const int y = static_cast<int>(hint->absoluteY + randomFloat(hint->rect.h * 0.5f)) + kSparkleOffset;
    if (gParticles) gParticles->emitSparkle(x, y, kSparkleSize, 0, (crtRand() & 1) ? 7 : 3);
}

void Game::takeEditorKey() {
    static constexpr struct {
        uint8_t key;
        GameCommand command;
    } kToolKeys[] = {
        // Left and Right send what the tool panel's Left and Right buttons send, so that the key
        // and the button of one name turn the tool the same way.
        {KeyCode::Up, GameCommand::ToolPreviousVariant}, {KeyCode::Down, GameCommand::ToolNextVariant},
        {KeyCode::Left, GameCommand::RotateToolForward}, {KeyCode::Right, GameCommand::RotateToolBack},
        {KeyCode::PageUp, GameCommand::PreviousTool},    {KeyCode::PageDown, GameCommand::NextTool},
    };
    if (gFocusedEditBox) return;  // the keys are the box's, one an update
    // Every code typed since the last update, in order: what is left would be dropped.
    while (const uint8_t key = gInput->popKey()) {
        if (gInput->heldKeys & HeldKey::Shift) {
            if (!gCurrentLevel) continue;
            if (key == KeyCode::Up) gCurrentLevel->shiftUp();
            else if (key == KeyCode::Down) gCurrentLevel->shiftDown();
            else if (key == KeyCode::Left) gCurrentLevel->shiftLeft();
            else if (key == KeyCode::Right) gCurrentLevel->shiftRight();
            else continue;
            restartLevel(false);
            continue;
        }
        for (const auto& k : kToolKeys)
            if (k.key == key) {
                putBackCarriedArrow();
                actionRunner->sendCommand(static_cast<int>(k.command));
                break;
            }
    }
}
