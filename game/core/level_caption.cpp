// The game screen's captions when a level is set up, its stars whenever the rating changes,
// and the editor's tool panel.
#include <cstdio>

#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/core/title_banner_places.h"
#include "game/data/game_data.h"
#include "game/gui_names.h"
#include "game/timed/timed_state.h"
#include "gui/action_runner.h"
#include "gui/counter_element.h"
#include "gui/image_element.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "model/board.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/play_session.h"

namespace {
constexpr int kLitPipImage = 9;
constexpr int kUnlitPipImage = 10;

// A null bank gives an empty caption; the three special banks are recognised by pointer and get
// fixed names, and any other shows its short name when it has one, else its full name.
const char* bankCaption(const LevelBank* bank) {
    if (!bank) return "";
    if (bank == gUserBank1) return "User Bank 1";
    if (bank == gUserBank2) return "User Bank 2";
    if (bank == gCustomBank) return "Custom St.";
    return bank->shortName ? bank->shortName->text() : bank->name.text();
}

const char* difficultyWord(int difficulty) {
    switch (difficulty) {
    case 1: return "Easy";
    case 2: return "Normal";
    case 3: return "Tricky";
    // Any value other than 1 to 3, zero or negative included, reads as Fiendish.
    default: return "Fiendish";
    }
}
}  // namespace

// Clears the per-attempt state (attempts, celebration, sparkles, zoom, dragged tool, sticky arrow
// drag) before any caption is set, and the run result and hint state at the end, so a new level
// starts with none of the last one's.
void Game::updateLevelCaption() {
    attempts = 0;
    attemptsCounter->value = 0;
    celebrating = false;
    sparkleTimer = 0;
    zoom = 0.0f;
    dragTool = nullptr;
    clearArrowDragSticky();

    bankLabel->setText(bankCaption(bank), true);
    const Level* level = gCurrentLevel;
    // With no current level the name and subtitle are empty.
    levelNameText->setText(level ? level->name.text() : "", true);
    levelSubtitleText->setText(level ? level->subtitle.text() : "", true);
    // Banners are fitted after their text is set, since fitBanner measures the caption's current
    // text.
    fitBanner(elements.levelNameBanner, levelNameText, 1);
    fitBanner(elements.subtitleBanner, levelSubtitleText, 1);

    char caption[64];
    if (!gTimedMode) {
        showRatingPips();
        // The index counts from zero and is shown from one: index 0 reads "No. 1".
        std::snprintf(caption, sizeof caption, "No. %d", levelIndex + 1);
        elements.levelNumber->setText(caption, true);
    } else if (gInTimedTutorial) {
        elements.levelNumber->setText("Tutorial", false);
        // The tutorial is no level of the rotation: nothing of a game played before it stays.
        elements.timedLevelCaption->setText("", false);
        elements.timedDifficultyCaption->setText("", false);
    } else {
        // For difficulty 2 and counter 4 this sets "Level 5", "Normal" and a level number of
        // "Normal 5".
        const char* word = difficultyWord(gPlaySession.difficulty);
        const int number = gTimedLevelCounter + 1;
        std::snprintf(caption, sizeof caption, "Level %d", number);
        elements.timedLevelCaption->setText(caption, true);
        elements.timedDifficultyCaption->setText(word, false);
        std::snprintf(caption, sizeof caption, "%s %d", word, number);
        elements.levelNumber->setText(caption, true);
    }
    runResult = 0;
    gHintsRevealed = false;
    gHintDisplayTimer = 0;
}

// Pip i is lit when i + 1 <= rating, so a rating of 2 lights the first two; with no current level
// every pip is unlit, and pips that are not image elements are skipped.
void Game::showRatingPips() {
    const int rating = gCurrentLevel ? gCurrentLevel->rating : 0;
    for (int i = 0; i < kHudRatingPips; ++i)
        if (auto* pip = dynamic_cast<ImageElement*>(elements.ratingPips[i]))
            pip->texture = gGuiResources->image(i + 1 <= rating ? kLitPipImage : kUnlitPipImage);
}

void Game::showToolPanel() {
    elements.toolPanel->setEnabledRecursive(true);
    elements.toolChooser->setEnabledRecursive(true);
    for (GuiElement* e : elements.toolPanelButtons) e->flags |= ElementFlag::Enabled;
    const int capabilities = currentToolCapabilities();
    // Bit 1 of the capabilities chooses the variants action and bit 2 the rotation action.
    actionRunner->runAction(capabilities & 1 ? GuiName::ToolVariantsOn : GuiName::ToolVariantsOff);
    actionRunner->runAction(capabilities & 2 ? GuiName::ToolRotationOn : GuiName::ToolRotationOff);
}

// No action runs here, so the variant and rotation parts keep whatever state showToolPanel last
// gave them.
void Game::hideToolPanel() {
    elements.toolPanel->setEnabledRecursive(false);
    elements.toolChooser->setEnabledRecursive(false);
    for (GuiElement* e : elements.toolPanelButtons) e->flags &= ~ElementFlag::Enabled;
}
