// The tutorial bubbles' buttons: each cue moves the tutorial to its next step.
#include <climits>

#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/gui_names.h"
#include "game/timed/arrow_queue.h"
#include "game/timed/colour_panel.h"
#include "game/timed/timed_requests.h"
#include "game/timed/timed_state.h"
#include "game/tutorial/tutorial_steps.h"
#include "gui/action_runner.h"
#include "gui/gui_element.h"
#include "gui/resource_set.h"
#include "model/board.h"
#include "model/board_types.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/play_session.h"

namespace {
// Marks the Cue fields that a row does not use.
constexpr int kNone = -1;

// One row per cue code, applied field by field by handleTutorialCue.
struct Cue {
    int code;
    // Enables the board panel; a cue never disables it.
    bool boardOn;
    // The new gTutorialStep. TutorialStep::None ends the step and runs the bubble-closed action.
    int step;
    int bubble;        // the new bubble, or kNone: the bubble is forgotten
    int detached;      // an element taken off the screen, or kNone
    int pictureLeft;   // a drive-side picture pair, or kNone
    int pictureRight;
    int selectedColour;  // or kNone
};

// Looked up linearly by code, and unknown codes are ignored. The rows with step None name no new
// bubble and detach the closing bubble by name.
constexpr Cue kCues[] = {
    {187, false, TutorialStep::Arrows, GuiName::TutorialArrowsBubble, kNone, GuiName::TutorialArrowsPictureLeft, GuiName::TutorialArrowsPictureRight, kNone},
    {188, true, TutorialStep::PlaceArrow, GuiName::TutorialPlaceBubble, kNone, kNone, kNone, kNone},
    {190, false, TutorialStep::Colours, GuiName::TutorialColoursBubble, kNone, GuiName::TutorialColoursPictureLeft, GuiName::TutorialColoursPictureRight, kNone},
    {191, true, TutorialStep::ColourArrows, GuiName::TutorialColourArrowsBubble, kNone, kNone, kNone, kNone},
    {193, false, TutorialStep::ColourSets, GuiName::TutorialColourSetsBubble, kNone, kNone, kNone, kNone},
    {194, false, TutorialStep::OneMoreTurn, GuiName::TutorialOneMoreTurnBubble, kNone, kNone, kNone, kNone},
    {195, true, TutorialStep::OwnWay, GuiName::TutorialOwnWayBubble, kNone, kNone, kNone, kNone},
    {197, true, TutorialStep::PaintShopGo, GuiName::TutorialPaintShopGoBubble, kNone, kNone, kNone, kNone},
    {202, true, TutorialStep::HintsUnderstood, GuiName::TutorialHintsShownBubble, kNone, kNone, kNone, kNone},
    {230, false, TutorialStep::TimedRequest, GuiName::TimedTutorialRequestBubble, kNone, GuiName::TimedTutorialRequestPictureLeft, GuiName::TimedTutorialRequestPictureRight, 1},
    {231, false, TutorialStep::TimedArrows, GuiName::TimedTutorialArrowsBubble, kNone, kNone, kNone, kNone},
    {233, true, TutorialStep::None, kNone, GuiName::TimedTutorialDeliveredBubble, kNone, kNone, kNone},
    {237, true, TutorialStep::None, kNone, GuiName::TimedTutorialFirstMissBubble, kNone, kNone, kNone},
    {239, true, TutorialStep::None, kNone, GuiName::TimedTutorialSecondMissBubble, kNone, kNone, kNone},
    {241, true, TutorialStep::None, kNone, GuiName::TimedTutorialSecondColourBubble, kNone, kNone, 2},
    {243, true, TutorialStep::None, kNone, GuiName::TimedTutorialEmergencyBubble, kNone, kNone, 8},
    {245, true, TutorialStep::None, kNone, GuiName::TimedTutorialBonusCarBubble, kNone, kNone, kNone},
};

// These three codes run extra setup after their table row is applied.
constexpr int kPrimeRequestCue = 230;
constexpr int kPlaceArrowsCue = 231;
constexpr int kStartRequestsCue = 233;
// The timed tutorial level's car-ports and arrows that the cues work on.
constexpr int kReceivingPort = 6;
constexpr int kSendingPort = 1;
constexpr int kFirstRequestTimerMs = 1000;
// Sets gRequestTimerMs, which beginTimedLevel holds at its top during the tutorial, so the
// update's own requests begin 10 s after cue 233.
constexpr int kRequestsStartMs = 10000;
constexpr int kPrimedSendIntervalMs = 1000;

const Cue* findCue(int code) {
    for (const Cue& cue : kCues)
        if (cue.code == code) return &cue;
    return nullptr;
}

bool levelHasPorts() { return gCurrentLevel && gCurrentLevel->carPortCount > kReceivingPort; }

// Car-port 6 waits for red and car-port 1 sends it, before any request of the timed update.
void primeFirstRequest() {
    // Both request timers start at INT_MAX and stay there until startRequests lowers them to
    // kFirstRequestTimerMs.
    if (!levelHasPorts()) return;
    CarPort& receiver = *gCurrentLevel->carPorts[kReceivingPort];
    receiver.receiveColours = 1;
    receiver.receiveLength = 1;
    receiver.carsToReceive = kWaitingReceiveCount;
    receiver.receiveRequestMs = INT_MAX;
    CarPort& sender = *gCurrentLevel->carPorts[kSendingPort];
    sender.sendColours = 1;
    sender.sendLength = 1;
    sender.sendRequestMs = INT_MAX;
    sender.carsLeftToSend = static_cast<int16_t>(gPlaySession.carsPerRequest);
    sender.sendInterval = kPrimedSendIntervalMs;
    sender.bonusCarIndex = -1;
    sender.emergencyCountdownMs = 0;
    sender.carSpeed = gPlaySession.carSpeed();
}

// Writes the arrow into grid cell y×kBoardColumns + x, replacing whatever was there. For example,
// x=4, y=6 gives cell 6×kBoardColumns + 4.
void placeArrow(ArrowPiece& arrow, int x, int y, int direction) {
    arrow.colourSet = 1;
    arrow.tileX = static_cast<uint8_t>(x);
    arrow.tileY = static_cast<uint8_t>(y);
    arrow.direction = static_cast<uint8_t>(direction);
    gObjectGrid[y * kBoardColumns + x] = &arrow;
}

// The two arrows that send red from car-port 1 to car-port 6; one column further right when
// the cars keep right, the turning arrow pointing the other way.
void placeFirstArrows() {
    if (!gCurrentLevel || gCurrentLevel->arrowCount < 2) return;
    const bool left = gDriveOnLeft != 0;
    // Column 3 with direction 2 when cars keep left, otherwise column 4 with direction 0. The
    // lower arrow points in direction 3 either way.
    const int x = left ? 3 : 4;
    placeArrow(*gCurrentLevel->arrows[1], x, 4, left ? 2 : 0);
    placeArrow(*gCurrentLevel->arrows[0], x, 6, 3);
    // Set directly instead of recounted, since exactly these two arrows are placed.
    gPlacedArrowCount = 2;
}

void startRequests() {
    if (levelHasPorts()) {
        gCurrentLevel->carPorts[kReceivingPort]->receiveRequestMs = kFirstRequestTimerMs;
        gCurrentLevel->carPorts[kSendingPort]->sendRequestMs = kFirstRequestTimerMs;
    }
    // The tutorial's request count and the global timer are reset even when the level lacks the
    // ports.
    gTutorialRequestCount = 0;
    gRequestTimerMs = kRequestsStartMs;
}

void detach(int number) {
    GuiElement* e = gGuiResources->findElement(number);
    if (e && e->parent) e->parent->removeChild(e);
}
}  // namespace

void Game::handleTutorialCue(int code) {
    const Cue* cue = findCue(code);
    // Unknown codes and the front end leave everything unchanged.
    if (!cue || gGameState == GameState::FrontEnd) return;
    if (cue->boardOn) elements.boardPanel->flags |= ElementFlag::Enabled;
    gTutorialStep = cue->step;
    if (cue->bubble != kNone) showTutorialBubble(cue->bubble);
    else gTutorialBubble = nullptr;
    if (cue->detached != kNone) detach(cue->detached);
    if (cue->pictureLeft != kNone) showDriveSidePicture(cue->pictureLeft, cue->pictureRight);
    if (cue->selectedColour != kNone) gSelectedColour = cue->selectedColour;
    if (code == kPrimeRequestCue) primeFirstRequest();
    if (code == kPlaceArrowsCue) placeFirstArrows();
    if (code == kStartRequestsCue) startRequests();
    // Runs last, after any priming, arrow placement or request start.
    if (cue->step == TutorialStep::None) actionRunner->runAction(GuiName::TimedTutorialBubbleClosed);
}
