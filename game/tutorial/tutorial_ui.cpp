// The game screen's buttons as each tutorial step allows them.
#include <initializer_list>

#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/gui_names.h"
#include "game/tutorial/tutorial_steps.h"
#include "gui/gui_element.h"
#include "gui/resource_set.h"
#include "gui/scaling_group_element.h"
#include "model/level.h"
#include "model/board.h"

namespace {
enum class ClockReset { Never, UnlessTimed, Always };

// One letter per button, in the order of kRowButtons: E enable, D disable, S show, H hide,
// A enable with everything under it, P enable in planning once the level's first arrow is
// placed (else disable), - leave alone.
struct UiRow {
    std::initializer_list<int> steps;
    const char* buttons;
    bool whileBoardOn;  // the row applies only while the board takes input
    ClockReset clock;
};

constexpr int kRowButtons[] = {GuiName::PauseButton, GuiName::RunButton,  GuiName::FastForwardButton,
                               GuiName::ResetButton, GuiName::MenuButton, GuiName::MuteButton,
                               GuiName::HintButton,  GuiName::BoardPanel, GuiName::ArrowToolbar};

const UiRow kRows[] = {
    {{11, 12, 41, 42, 61, 101, 102, 103, 104, 151, 161, 171, 181}, "DDDDDDDDH", false, ClockReset::UnlessTimed},
    {{13}, "EDDDEEDES", true, ClockReset::Never},
    {{14}, "EPDDEEDES", true, ClockReset::Never},
    {{21, 22}, "EEDDEEDEH", true, ClockReset::Never},
    {{23}, "EEDDEEDES", true, ClockReset::Never},
    {{31, 32}, "DDDDDDADH", false, ClockReset::Always},
    {{33, 43}, "EEDDEEEES", true, ClockReset::Never},
    {{44}, "EEEDEEEES", true, ClockReset::Never},
    {{51, 52, 53}, "DDDDDDDDS", false, ClockReset::Always},
    {{54, 62}, "EEEEEEEES", true, ClockReset::Never},
};
constexpr const char* kPlayerOwnHud = "EEEEEEEES";  // every button and the toolbar

const UiRow* rowOf(int step) {
    for (const UiRow& row : kRows)
        for (int s : row.steps)
            if (s == step) return &row;
    return nullptr;
}

bool firstArrowPlacedWhilePlanning() {
    return gGameState == GameState::Planning && gCurrentLevel && gCurrentLevel->arrowCount > 0 &&
           gCurrentLevel->arrows[0]->isPlaced();
}

void apply(GuiElement* e, char letter) {
    if (!e) return;
    switch (letter) {
    case 'E': e->flags |= ElementFlag::Enabled; break;
    case 'D': e->flags &= ~ElementFlag::Enabled; break;
    case 'S': e->flags |= ElementFlag::Visible; break;
    case 'H': e->flags &= ~ElementFlag::Visible; break;
    case 'A': e->setEnabledRecursive(true); break;
    case 'P': apply(e, firstArrowPlacedWhilePlanning() ? 'E' : 'D'); break;
    default: break;
    }
}
}  // namespace

void Game::updateTutorialUi() {
    if (gTutorialStep == 0) return;
    elements.arrowToolbar->flags &= ~ElementFlag::Visible;
    const UiRow* row = rowOf(gTutorialStep);
    if (!row) return;
    if (row->whileBoardOn && !elements.boardPanel->hasFlags(ElementFlag::Enabled)) return;
    applyButtons(row->buttons);
    if (row->clock == ClockReset::Always || (row->clock == ClockReset::UnlessTimed && !gTimedMode)) gLevelClockMs = 0;
}

// The tutorial is over on this level: its bubble goes, and the buttons and the toolbar are
// the player's as at the tutorial's last step (the steps that only follow a win leave the
// toolbar hidden, and no later step would show it again).
void Game::endTutorial() {
    hideTutorialBubble();
    gTutorialStep = TutorialStep::None;
    applyButtons(kPlayerOwnHud);
}

void Game::applyButtons(const char* letters) {
    for (size_t i = 0; i < std::size(kRowButtons); ++i) apply(gGuiResources->findElement(kRowButtons[i]), letters[i]);
}
