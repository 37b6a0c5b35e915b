// The timed mode's requests as the game issues them, its placement reset, the bonus events'
// effects, and what the game does with right and wrong deliveries.
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/gui_names.h"
#include "game/play/play_songs.h"
#include "game/timed/arrow_queue.h"
#include "game/timed/bonus_effects.h"
#include "game/timed/bonus_event.h"
#include "game/timed/colour_panel.h"
#include "game/timed/timed_banner_rest.h"
#include "game/timed/timed_deliveries.h"
#include "game/timed/timed_requests.h"
#include "game/timed/timed_state.h"
#include "gui/resource_set.h"
#include "gui/transition_player.h"
#include "model/car.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/play_session.h"

namespace {

constexpr int kBonusRequestCars = 5;
constexpr int32_t kBonusEmergencyCountdownMs = 30000;
constexpr int kTutorialSecondColourStep = 161;
constexpr int kTutorialEmergencyStep = 171;
constexpr int kTutorialFirstMissStep = 151;
constexpr int kTutorialSecondMissStep = 152;

// Holds the session's cars per request (and emergency countdown) at a bonus event's values.
class RequestOverride {
public:
    // Saves the session's values and sets the bonus ones; the destructor puts them back when the
    // case's scope ends. A negative countdown leaves the emergency countdown unchanged.
    explicit RequestOverride(int32_t countdownMs = -1)
        : cars_(gPlaySession.carsPerRequest), countdownMs_(gPlaySession.emergencyCountdownMs) {
        gPlaySession.carsPerRequest = kBonusRequestCars;
        if (countdownMs >= 0) gPlaySession.emergencyCountdownMs = countdownMs;
    }
    ~RequestOverride() {
        gPlaySession.carsPerRequest = cars_;
        gPlaySession.emergencyCountdownMs = countdownMs_;
    }

private:
    int32_t cars_;
    int32_t countdownMs_;
};

}  // namespace

void Game::requestCar(int colour, int bonusMode) { issueColourRequest(colour, bonusMode); }

// Empties every car-port's send and receive lengths on the current level, when the index is in
// range. Colour 0 leaves no colour chosen.
void Game::resetPlacement() {
    if (bank && levelIndex >= 0 && levelIndex < bank->levelCount) {
        const Level& level = *bank->levels[levelIndex];
        for (int i = 0; i < level.carPortCount; ++i) level.carPorts[i]->sendLength = level.carPorts[i]->receiveLength = 0;
    }
    gRequestTimerMs = 0;
    gSelectedColour = 0;
    gPlacedArrowCount = 0;
    gPlacementDirection = Direction::North;
}

void Game::issueTimedRequest() {
    if (gInTimedTutorial) {
        // Requests 0 and 1 are red, 2 is green and 5 is emergency; 3, 4, 6 and later go to the
        // default case.
        const int request = gTutorialRequestCount++;
        switch (request) {
        case 0:
        case 1: requestCar(CarColour::Red, -1); break;
        case 2:
            showTutorialStep(GuiName::TimedTutorialSecondColour, GuiName::TimedTutorialSecondColourBubble,
                                   kTutorialSecondColourStep);
            requestCar(CarColour::Green, -1);
            break;
        case 5:
            showTutorialStep(GuiName::TimedTutorialEmergency, GuiName::TimedTutorialEmergencyBubble,
                                   kTutorialEmergencyStep);
            requestCar(CarColour::Emergency, -1);
            break;
        default:
            // Until the eighth request no bonus car; the eighth always has one; then by chance.
            if (const int colour = randomAllowedColour(gPlaySession.colourSet))
                requestCar(colour, request < 7 ? -1 : request == 7 ? 1 : 0);
            break;
        }
    } else if (const int colour = drawRequestColour()) {
        requestCar(colour, 0);
    }
    // The tutorial teaches its own colours: no mixed colour joins them at difficulty 2.
    if (gPlaySession.difficulty == 2 && !gInTimedTutorial) rotateMixedColour();
}

void Game::applyBonusEvent(BonusEvent event, int32_t, int32_t) {
    // Rush hour and the emergency event make 3 requests at difficulty 1 and 4 otherwise.
    const int requests = gPlaySession.difficulty == 1 ? 3 : 4;
    switch (event) {
    case BonusEvent::PayRise500:
    case BonusEvent::PayRise1000:
    case BonusEvent::PayRise2000:
    case BonusEvent::PayRise5000:
        gPlaySession.levelStats.score += payRiseAmount(event, gPlaySession.difficulty);
        break;
    case BonusEvent::ColorCraze: {
        const int colour = randomAllowedColour(gPlaySession.colourSet);
        if (!colour) break;
        // Three requests of the one colour, with the bonus cars per request in force.
        RequestOverride cars;
        for (int i = 0; i < 3; ++i) requestCar(colour, 0);
        break;
    }
    case BonusEvent::RushHour: {
        RequestOverride cars;
        for (int i = 0; i < requests; ++i)
            if (const int colour = randomAllowedColour(gPlaySession.colourSet)) requestCar(colour, 0);
        break;
    }
    case BonusEvent::TimeOff: applyTimeOff(); break;
    case BonusEvent::Emergency: {
        // The bonus emergencies use a 30000 ms countdown for as long as the override lives.
        RequestOverride cars(kBonusEmergencyCountdownMs);
        for (int i = 0; i < requests; ++i) requestCar(CarColour::Emergency, 0);
        break;
    }
    case BonusEvent::DoinOvertime: applyOvertime(gLevelClockMs); break;
    case BonusEvent::EasyDrivin: applySpeedFactor(0.5f); break;
    case BonusEvent::GettingLate: applySpeedFactor(2.0f); break;
    case BonusEvent::ChangingMinds: changeMinds(); break;
    case BonusEvent::EmptyStreets:
        releaseAllCars();  // before the board is set up again, which expects no car on it
        restartLevel(false);
        playLoopingSong(PlaySong::Planning);
        clearStreets();
        break;
    case BonusEvent::ExtraTime: applyExtraTime(gLevelClockMs); break;
    default: break;
    }
}

void Game::onCarDelivered(Car& car, CarPort&) {
    if (!gTimedMode) return;
    // Only a bonus car's delivery may pick an event. Banner A passes junctionsToo, so it rests
    // clear of junctions as well.
    if (countDelivery(car)) {
        const BonusPickState state{gInTimedTutorial, gPlaySession.difficulty, gLevelClockMs, gPlaySession.meter};
        if (pickBonusEvent(gBonusEvent, state))
            startTimedBanner(*transitionPlayer, GuiName::TimedBannerIn, GuiName::TimedBannerA);
    }
    onTimedTutorialDelivery();
}

void Game::onWrongDelivery(Car& car, CarPort& port) {
    // Grey return cars, or modes other than timed, spawn no return car.
    if (!gTimedMode || !countWrongDelivery(car)) return;
    port.spawnReturnCar(car.bonus != 0);
    if (!gInTimedTutorial) return;
    // The tutorial shows a step on the first and second misses only; later misses show nothing.
    if (!gTimedTutorialFlags[kFirstMissFlag]) {
        gTimedTutorialFlags[kFirstMissFlag] = true;
        showTutorialStep(GuiName::TimedTutorialFirstMiss, GuiName::TimedTutorialFirstMissBubble,
                               kTutorialFirstMissStep);
    } else if (!gTimedTutorialFlags[kSecondMissFlag]) {
        gTimedTutorialFlags[kSecondMissFlag] = true;
        showTutorialStep(GuiName::TimedTutorialSecondMiss, GuiName::TimedTutorialSecondMissBubble,
                               kTutorialSecondMissStep);
    }
}
