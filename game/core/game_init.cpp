// The game's start-up: data, banks and drive side, audio, its own elements and the lookups.
#include <cstdio>
#include <vector>

#include "app/application.h"
#include "app/display_settings.h"
#include "audio/music_player.h"
#include "audio/sound_group.h"
#include "audio/sound_mixer.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/core/game_platform.h"
#include "game/data/game_data.h"
#include "game/draw/board_resources.h"
#include "game/draw/colour_table.h"
#include "game/effects/backdrop.h"
#include "game/effects/backdrop_presets.h"
#include "game/effects/particle_system.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "game/play/play_simulation_hooks.h"
#include "gui/action_runner.h"
#include "gui/counter_element.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "gui/transition_player.h"
#include "model/board.h"
#include "model/car.h"
#include "model/level.h"
#include "model/level_bank.h"

namespace {
constexpr float kVersion = 1.09f;
constexpr int kClockFormat = 0x820;  // separators between hours, minutes and seconds
constexpr int kDigitSize = 16;
constexpr int kParticleCapacity = 128;
constexpr int kParticleFrames = 28;
constexpr int kParticleFrameBits = 4;
constexpr int kMenuSong = 0;  // the songs: menu, planning, cars running, failed, completed

// Marks the built-in levels the player has completed and leaves every level reset.
void markCompletedLevels() {
    // Each bank's levels are made current and the board reset one by one before the checksum is
    // read; the mask is only ORed, so bits set earlier stay set.
    for (int b = 0; b < gBuiltInBankCount; ++b) {
        LevelBank* bank = gBuiltInBanks[b];
        for (int i = 0; i < bank->levelCount; ++i) {
            setCurrentLevel(bank->levels[i], true);
            resetBoard(true);
            if (gCompletedLevels.contains(static_cast<int>(bank->levels[i]->checksum())))
                bank->completedMask |= 1u << i;
        }
    }
}

void applyDriveSideSetting() {
    // A nonzero setting returns at once and nothing changes; otherwise every built-in level and
    // every timed-mode level is gathered into one contiguous array, so that setDriveSide runs once
    // over all of them.
    if (gDriveOnLeftSetting != 0) return;
    std::vector<Level*> levels;
    for (int b = 0; b < gBuiltInBankCount; ++b)
        for (int i = 0; i < gBuiltInBanks[b]->levelCount; ++i) levels.push_back(gBuiltInBanks[b]->levels[i]);
    if (gTimedModeBank)
        for (int i = 0; i < gTimedModeBank->levelCount; ++i) levels.push_back(gTimedModeBank->levels[i]);
    setDriveSide(false, levels.data(), static_cast<int>(levels.size()));
}

// The counter is a kDigitSize square placed at x, y inside the host, which takes it as a child;
// the pointer is returned for the caller to keep.
CounterElement* newCounter(GuiElement* host, int digits, float x, float y) {
    auto* counter = new CounterElement(digits);
    counter->rect = Rect{x, y, static_cast<float>(kDigitSize), static_cast<float>(kDigitSize)};
    host->appendChild(counter);
    return counter;
}

TextElement* newCaption(GuiElement* host) {
    // The caption covers the host's whole rect from its origin and starts empty, with its text
    // centred both ways.
    auto* text = new TextElement(Rect{0.0f, 0.0f, host->rect.w, host->rect.h}, gGuiResources->fonts.at(GuiName::NameFont), "");
    text->textFlags = TextFlag::AlignCentre | TextFlag::AlignMiddle;
    host->appendChild(text);
    return text;
}
}  // namespace

// On failure startError_ holds the message and false is returned, so no later step runs.
bool Game::init() {
    resetPlayfieldGlobals();
    allocateCarPool();
    allocateBoard();
    if (!loadGameData()) {
        startError_ = "The game data cannot be loaded.";
        return false;
    }
    if (!gGuiResources->fonts.at(GuiName::NameFont)) {
        startError_ = "Interface font 2 is missing.";
        return false;
    }
    // This fills the elements that createGameElements and the rest of the start-up read, so it has
    // to come before them.
    if (!lookUpGameElements(*gGuiResources, &elements, &startError_)) return false;

    if (!initBoardResources(*gGuiResources, gShapeLibrary, &startError_)) return false;
    gPlaySimulationHooks.game = this;
    setSimulationHooks(&gPlaySimulationHooks);
    boardArt = loadedBoardArt();
    gDigitGlyphTexture = gGameTextures[GameTexture::DigitGlyphs];
    // This resets the board for every level, so it runs only after the board is allocated and the
    // data loaded.
    markCompletedLevels();
    applyDriveSideSetting();
    initSound();
    openMusicDevice();

    // The runner is made first because the player is built on it; the runner then gets pointers
    // back to this game and the player.
    actionRunner = new ActionRunner(gGuiResources);
    transitionPlayer = new TransitionPlayer(actionRunner);
    actionRunner->state = this;
    actionRunner->player = transitionPlayer;

    createGameElements();
    installWidgetHooks();
    createWidgets();
    if (!createFrontEndWidgets(&frontEnd, bankPreview, &startError_)) return false;
    bindBonusBanner();

    char version[32];
    // With kVersion 1.09, %0.2f prints the name followed by v1.09, which fits well within the 32
    // bytes.
    std::snprintf(version, sizeof version, "Corvanel v%0.2f", static_cast<double>(kVersion));
    elements.versionLabel->setText(version, true);
    bank = gBuiltInBanks[0];
    levelIndex = 0;
    bankLabel->setText(bank->name.text(), true);
    GuiElement* info = elements.bankInfoPanel;
    // The old clip rect is freed and replaced by one matching the panel's own size, so whatever it
    // holds is clipped to the panel.
    delete info->clipRect;
    info->clipRect = new Rect{0.0f, 0.0f, info->rect.w, info->rect.h};

    setUpAudio();
    gParticles = new ParticleSystem(kParticleCapacity, gGameTextures[GameTexture::Particles], gColourTable, 128, 256,
                                    32, 32, 0, kParticleFrames, kParticleFrameBits);
    // release() hands the backdrops out of their owners; shutdown deletes both.
    gPauseBackdrop = createPauseBackdrop(*gShapeLibrary).release();
    gPauseBackdrop->update(0);
    gMenuBackdrop = createMenuBackdrop(*gShapeLibrary).release();
    // The menu backdrop is not stepped here; the update steps whichever backdrop is current.
    gCurrentBackdrop = gMenuBackdrop;

    updateBankLocks(gBuiltInBanks, gBuiltInBankCount);
    if (!gTimedTutorialEnabled) elements.timedTutorialTick->flags &= ~ElementFlag::Visible;
    loadRememberedBanks();

    addNoHoverCommand(GuiName::NoHoverPanel);
    addNoHoverCommand(GuiName::NoHoverOnly);
    for (GuiElement* bubble : elements.noHitBubbles) bubble->flags |= ElementFlag::NoHitTest;
    return true;
}

void Game::createGameElements() {
    attemptsCounter = newCounter(elements.attemptsPanel, 3, 68.0f, 5.0f);
    levelNameText = newCaption(elements.levelNameBanner);
    levelSubtitleText = newCaption(elements.subtitleBanner);
    bankLabel = elements.bankLabel;
    clockCounter = newCounter(elements.clockPanel, 7, 88.0f, 5.0f);
    // The update packs the clock as hours*10000 + minutes*100 + seconds, so 3725 s becomes 10205
    // across the seven digits.
    clockCounter->formatMask = kClockFormat;
    timedScoreCounter = newCounter(elements.timedScorePanel, 7, 98.0f, 5.0f);
    for (GuiElement* button : elements.timedColourButtons) button->flags &= ~ElementFlag::Visible;
}

// Stored volumes run from 0 to 255 and are scaled to 0 to 1, so 128 gives about 0.502.
void Game::setUpAudio() {
    if (gamePlatform().isMuted()) setSoundMuted(true);
    setMusicVolume(static_cast<float>(gMusicVolume) / 255.0f);
    // The music level starts at 0 and fades toward 1, so the menu song fades in.
    setMusicLevel(0.0f);
    fadeMusicTo(1.0f);
    setSoundGroupVolume(kEffectsGroup, static_cast<float>(gSfxVolume) / 255.0f);
    setSoundGroupVolume(kStreamGroup, static_cast<float>(gStreamVolume) / 255.0f);
    setSoundGroupVolume(kAmbientGroup, static_cast<float>(gAmbientVolume) / 255.0f);
    for (int group : {kEffectsGroup, kStreamGroup, kAmbientGroup}) setSoundGroupLevel(group, 1.0f);
    updateSound(0.0f);
    updateMusic(0.0f);
    MidiSong* menuSong = gSongs[kMenuSong];
    playMusic(menuSong, true);
    // The update restarts this song whenever the window is active and no music is playing.
    gSongToResume = menuSong;
}
