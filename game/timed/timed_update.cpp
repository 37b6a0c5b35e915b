// The timed mode's update: the clock and the meter's ends, requests on their timer, the
// cars, congestion and gridlock, the counters and the placement input.
#include <algorithm>

#include "audio/midi_song.h"
#include "audio/music_player.h"
#include "core/crt_random.h"
#include "core/frame_clock.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/draw/play_drawing.h"
#include "game/front_end/results_panel_element.h"
#include "game/effects/particle_system.h"
#include "game/gui_names.h"
#include "game/play/play_songs.h"
#include "game/play/puzzle_globals.h"
#include "game/timed/bonus_event.h"
#include "game/timed/timed_requests.h"
#include "game/timed/timed_state.h"
#include "game/widgets/gauge_needle_element.h"
#include "game/widgets/widget_types.h"
#include "gui/action_runner.h"
#include "gui/counter_element.h"
#include "gui/gui_element.h"
#include "gui/resource_set.h"
#include "gui/scaling_group_element.h"
#include "gui/text_element.h"
#include "gui/transition_player.h"
#include "model/board.h"
#include "model/car.h"
#include "model/car_port.h"
#include "model/play_session.h"
#include "model/spray_shop.h"

namespace {

// Congestion above this value arms or runs the gridlock timer. At or below it, the timer resets to
// -1.
constexpr float kGridlockCongestion = 0.6f;
// Request timers at or above this value, such as INT_MAX from the tutorial's priming, are never
// pushed forward, which also keeps the addition from overflowing.
constexpr int32_t kFrozenTimerLimit = 0x10000000;
constexpr int kMaxShownScore = 9999999;
constexpr int kTutorialBonusCarStep = 181;

// Lets gBonusEvent.tick call back into Game. A fresh one is built on the stack each update and
// holds only a reference.
class GameBonusTarget final : public BonusEventTarget {
public:
    explicit GameBonusTarget(Game& game) : game_(game) {}
    void applyBonusEvent(BonusEvent event, int32_t first, int32_t second) override {
        game_.applyBonusEvent(event, first, second);
    }

private:
    Game& game_;
};

void detach(GuiElement* e) {
    if (e && e->parent) e->parent->removeChild(e);
}

// True only when the element exists and is on the screen, meaning it has a parent.
bool attached(int id) {
    const GuiElement* e = gGuiResources->findElement(static_cast<int16_t>(id));
    return e && e->parent;
}

// A tutorial bubble holds the requests' timers still while the car-ports tick.
void holdRequestTimers(int ms) {
    // Timers at zero or below are left to expire.
    for (int i = 0; i < gCarPortCount; ++i) {
        CarPort& port = *gCarPorts[i];
        if (port.receiveRequestMs > 0 && port.receiveRequestMs < kFrozenTimerLimit) port.receiveRequestMs += ms;
        if (port.sendRequestMs > 0 && port.sendRequestMs < kFrozenTimerLimit) port.sendRequestMs += ms;
    }
}

}  // namespace

void Game::shakeTimedBoard() {
    // Only shake mode 2 jitters the board, with each axis offset from gShakeOrigin independently.
    if (gShakeMode != 2) return;
    gBoardOffsetX = gShakeOrigin[0] - static_cast<int>(8.0f - randomFloat(16.0f));
    gBoardOffsetY = gShakeOrigin[1] - static_cast<int>(8.0f - randomFloat(16.0f));
}

void Game::stopTimedBanners() {
    gBonusEvent.stop();
    transitionPlayer->stop(gGuiResources->transition(GuiName::TimedBannerIn));
    detach(gGuiResources->findElement(GuiName::TimedBannerA));
}

// runResult is set first, so later updates take their non-playing branches and skip input.
void Game::endTimedLevel(int result, bool finalResults, int transition) {
    runResult = result;
    showTimedResults(finalResults);
    transitionPlayer->startNow(gGuiResources->transition(transition));
    actionRunner->runAction(GuiName::TimedResultsShown);
}

void Game::updateTimedMode(int ms) {
    // When the clock runs out with no result yet, the level ends as lost with final results. Once
    // a result exists, the board just keeps shaking.
    if (gLevelClockMs == 0) {
        if (runResult == 0) {
            stopTimedBanners();
            transitionPlayer->stop(gGuiResources->transition(GuiName::TimedLevelIntro));
            detach(gGuiResources->findElement(GuiName::TimedBannerB));
            endTimedLevel(-1, true, GuiName::ResultsTimeUp);
        } else {
            shakeTimedBoard();
        }
    }

    // The bonus event ticks on every update, even after the level has ended.
    GameBonusTarget bonusTarget(*this);
    gBonusEvent.tick(bonusTarget, ms);

    const float meter = gPlaySession.meter;
    // Play needs the meter strictly inside -1..1. A meter of exactly 1.0 stops play and takes the
    // won branch.
    const bool playing = meter > -1.0f && meter < 1.0f && gShakeMode == 0 && gLevelClockMs > 0;
    if (playing) {
        runTimedGameStep(ms);
    } else if (runResult == 0) {
        shakeTimedBoard();
        if (meter >= 1.0f) {
            stopTimedBanners();
            playSongOnce(PlaySong::LevelCompleted);
            gSongToResume = nullptr;
            // Only a won level sets celebrating, which turns on the ambient sparkles below.
            celebrating = true;
            endTimedLevel(1, false, GuiName::ResultsWon);
            return;
        }
        if (meter <= -1.0f) {
            // A lost game does not celebrate: sparkles belong to a won level, and the end by
            // the clock has none either.
            stopTimedBanners();
            playSongOnce(PlaySong::LevelFailed);
            gSongToResume = nullptr;
            endTimedLevel(-1, true, GuiName::ResultsLost);
            return;
        }
    }

    advanceMenuPulse(ms);

    updateTimedClock(ms);
    // The sum is taken in 64 bits before clamping. For example, 9000000 + 2000000 shows as
    // 9999999, and a negative sum shows as 0.
    const int64_t score = static_cast<int64_t>(gPlaySession.levelStats.score) + gPlaySession.totals.score;
    timedScoreCounter->value = static_cast<int>(std::clamp<int64_t>(score, 0, kMaxShownScore));

    if (celebrating && gParticles) emitAmbientSparkles(sparkleTimer, ms, *gParticles);
    if (gParticles) gParticles->update(ms * 600);
    elements.arrowToolbar->flags &= ~ElementFlag::Visible;
    updateOptionButtons();
    if (gHintDisplayTimer > 0) gHintDisplayTimer -= ms;

    if (runResult == 0) handleTimedInput();
    if (GaugeNeedleElement* needle = gaugeNeedle()) needle->target = gPlaySession.meter;
    updateTutorialUi();
}

void Game::runTimedGameStep(int ms) {
    // Requests are only issued while no tutorial step is shown. During a step, the request timers
    // are held.
    if (gTutorialStep == 0) {
        releaseFinishedRequests();
        gRequestTimerMs -= ms;
        // The remainder past zero is dropped. For example, a timer of 30 with ms 40 reaches -10,
        // then resets to the full interval and issues one request.
        if (gRequestTimerMs < 0) {
            gRequestTimerMs = gPlaySession.requestIntervalMs;
            issueTimedRequest();
        }
    } else {
        holdRequestTimers(ms);
    }
    // Car-ports and spray shops tick even while a tutorial step holds the cars.
    for (int i = 0; i < gCarPortCount; ++i) gCarPorts[i]->tick(ms, true);
    for (int i = 0; i < gSprayShopCount; ++i) gSprayShops[i]->tick(ms);

    if (gTutorialStep == 0) {
        resetBlockedCount();
        if (gInTimedTutorial && !gTimedTutorialFlags[kBonusCarSeenFlag]) {
            // The tutorial's first bonus car on the board opens its bubble.
            for (Car* car = gActiveCars; car;) {
                // The next link is read before step, so the walk does not depend on the car after
                // it moves. Cars later in this pass still step in this update after the bubble
                // opens.
                Car* older = car->next;
                if (gInTimedTutorial && car->bonus && !gTimedTutorialFlags[kBonusCarSeenFlag]) {
                    gTimedTutorialFlags[kBonusCarSeenFlag] = true;
                    transitionPlayer->startNow(gGuiResources->transition(GuiName::TimedTutorialBonusCar));
                    showTutorialBubble(GuiName::TimedTutorialBonusCarBubble);
                    gTutorialStep = kTutorialBonusCarStep;
                }
                car->step(ms);
                car = older;
            }
        } else {
            stepCarsNewestFirst(ms);
        }
        // Congestion is measured only in updates where the cars moved.
        measureTimedCongestion(ms);
    }
    updateBlink(ms);
}

void Game::measureTimedCongestion(int ms) {
    RunStatistics& stats = gPlaySession.levelStats;
    const float c = measureCongestion();
    stats.peakCongestion = std::max(stats.peakCongestion, c);
    // The value is smoothed as 0.75 old plus 0.25 new; for example, 0.4 and c = 0.8 give 0.5. The
    // tempo value then becomes (2-0.5)/2 = 0.75 of the planning song's, falling to half at full
    // congestion.
    stats.congestion = 0.75f * stats.congestion + 0.25f * c;
    if (MidiSong* planning = gSongs[PlaySong::Planning])
        rampMusicTempo(static_cast<uint32_t>((2.0f - stats.congestion) / 2.0f * static_cast<float>(planning->tempo)));
    if (c <= kGridlockCongestion) {
        gTimedGridlockTimer = -1;
        return;
    }
    // The first congested update only arms the timer, so gridlock fires after kTimedGridlockMs of
    // further updates that stay above the threshold.
    if (gTimedGridlockTimer < 0) {
        gTimedGridlockTimer = kTimedGridlockMs;
        return;
    }
    gTimedGridlockTimer -= ms;
    if (gTimedGridlockTimer >= 0) return;
    gTimedGridlockTimer = -1;  // a cleared gridlock gets its full time again
    transitionPlayer->startNow(gGuiResources->transition(GuiName::GridlockIn));
    playSongOnce(PlaySong::LevelFailed);
    gSongToResume = nullptr;
    // A non-zero shake mode ends play in updateTimedMode.
    gShakeMode = 1;
    ++stats.gridlocks;
}

void Game::updateTimedClock(int ms) {
    const bool inPlay = gGameState == GameState::Planning || gGameState == GameState::Running;
    if (!inPlay || runResult != 0 || gTutorialStep != 0) return;
    clockCounter->rollUp = false;
    // The clock stands still while either hold element is on the screen.
    if (!attached(GuiName::TimedClockHoldA) && !attached(GuiName::TimedClockHoldB))
        gLevelClockMs = std::max(gLevelClockMs - ms, 0);
    const int seconds = gLevelClockMs / 1000;
    // Packs the time as hhmmss digits. For example, 3725 s gives 1×10000 + 2×100 + 5 = 10205.
    clockCounter->value = seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60;
}

// Asked on every update, so by its type code rather than a cast of each child.
GaugeNeedleElement* Game::gaugeNeedle() const {
    // Returns null when there is no host or no child of that type.
    GuiElement* host = elements.widgetHosts.gaugeNeedle;
    for (GuiElement* c = host ? host->firstChild : nullptr; c; c = c->nextSibling)
        if (c->typeCode() == GameElementType::GaugeNeedle) return static_cast<GaugeNeedleElement*>(c);
    return nullptr;
}

void Game::showTimedResults(bool finalResults) {
    // Without a results panel, only the level clock is stopped.
    if (frontEnd.resultsPanel) frontEnd.resultsPanel->show(&gPlaySession, finalResults, gInTimedTutorial, gFrameTime);
    else gPlaySession.stopLevelClock(gFrameTime);
}

void Game::bindBonusBanner() {
    // Gives null for a missing element or one that is not a TextElement.
    auto text = [](int id) { return dynamic_cast<TextElement*>(gGuiResources->findElement(static_cast<int16_t>(id))); };
    gBonusEvent.bindBanner(text(GuiName::BonusBannerTitle), text(GuiName::BonusBannerFirstLine),
                           text(GuiName::BonusBannerSecondLine));
}

void Game::unbindBonusBanner() {
    gBonusEvent.stop();
    gBonusEvent.bindBanner(nullptr, nullptr, nullptr);
}
