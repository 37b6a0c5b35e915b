// The career player: the banks' stored solutions, and the moves and checks of each level.
#include "career_player.h"

#include <cstdio>
#include <sstream>

#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/front_end/level_select_element.h"
#include "game/gui_names.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "model/arrow_piece.h"
#include "model/board.h"
#include "model/car.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "tools/file_bytes.h"

namespace {
constexpr int kToolbarY = 460;       // the middle of the toolbar strip
constexpr int kFirstBubble = 120;    // the tutorials' bubbles are trees 120 to 152
constexpr int kLastBubble = 152;
// watchRun waits at most this long; when it passes with no result, watchRun returns the runResult
// of 0, which a test's expected 1 or -1 then rejects.
constexpr int kRunLimitMs = 90000;   // the longest run takes well under it

// Slot k's x is 12 pixels into a 25-pixel step that starts at 4: slot 0 gives 16, slot 2 gives 66.
int slotX(int slot) { return 4 + 25 * slot + 12; }
// Solution columns are stored as laid out when driving on the left; on the right side they are
// mirrored, so with 10 columns stored column 2 becomes column 7. The result is the middle of that
// tile on screen.
int tileX(int storedColumn) {
    const int column = gDriveOnLeft ? storedColumn : kBoardColumns - 1 - storedColumn;
    return gBoardOffsetX + column * kTileUnits + kTileUnits / 2;
}
// Rows are never mirrored: this is the vertical middle of the row's tile.
int tileY(int row) { return gBoardOffsetY + row * kTileScreenHeight + kTileScreenHeight / 2; }
}  // namespace

// The solutions are indexed in the order of gBuiltInBanks, which is what bankIndex and
// placeSolution rely on. A source whose level count or names differ from the archive, or that
// holds an empty solution, stops the test here rather than letting wrong moves play later.
void CareerPlayer::SetUp() {
    startGame();
    ASSERT_GT(gBuiltInBankCount, 1);
    // Each bank's source gives the solutions of the levels the archive was built from.
    for (int b = 0; b < gBuiltInBankCount; ++b) {
        char name[32];
        // Bank 3, for example, gives "/bank-03.toml".
        std::snprintf(name, sizeof name, "/bank-%02d.toml", b);
        const std::string file = std::string(CORVANEL_LEVEL_SOURCES) + name;
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(readFileBytes(file, &bytes)) << file;
        BankSource source;
        std::string error;
        ASSERT_TRUE(parseBankText(std::string(bytes.begin(), bytes.end()), file, &source, &error)) << error;
        const LevelBank& built = *gBuiltInBanks[b];
        ASSERT_EQ(source.bank->levelCount, built.levelCount) << file << ": not the bank the archive holds";
        for (int i = 0; i < built.levelCount; ++i) {
            ASSERT_STREQ(source.bank->levels[i]->name.text(), built.levels[i]->name.text()) << file;
            ASSERT_FALSE(source.solutions[i].empty()) << file << " level " << i << " has no solution";
        }
        solutions.push_back(source.solutions);
    }
}

// Levels firstLevel up to, but not including, endLevel are recorded as career wins, so an empty
// range records nothing. The context, bank and level index are saved first and restored after, so
// the level being played is unchanged.
void CareerPlayer::completeLevels(int bank, int firstLevel, int endLevel) {
    const PlayContext context = gPlayContext;
    LevelBank* const playedBank = game().bank;
    const int playedLevel = game().levelIndex;
    gPlayContext = PlayContext::CareerLevel;
    for (int i = firstLevel; i < endLevel; ++i) {
        game().bank = gBuiltInBanks[bank];
        game().levelIndex = i;
        game().recordLevelCompleted();  // what the won level's popup records
    }
    // Left false whatever the records set.
    game().celebrating = false;
    gPlayContext = context;
    game().bank = playedBank;
    game().levelIndex = playedLevel;
}

void CareerPlayer::completeBanksBefore(int bank) {
    // Bank 0 completes nothing; bank 2 completes every level of banks 0 and 1.
    for (int b = 0; b < bank; ++b) completeLevels(b, 0, gBuiltInBanks[b]->levelCount);
}

void CareerPlayer::playFromLevelSelect(int bank, int expectedLevel) {
    ASSERT_TRUE(tap(GuiName::MenuCareerButton));
    ASSERT_TRUE(runUntil([this] { return clickable(GuiName::PlayPress) && playingTransitions().empty(); }, 4000));
    LevelSelectElement& select = *game().frontEnd.levelSelect;
    // Each tap must move the bank by exactly one. If a tap fails, the ASSERT returns from the
    // method, so a bank that cannot be reached ends the test instead of looping.
    while (select.bankIndex != bank) {
        const int step = select.bankIndex < bank ? 1 : -1;
        const int before = select.bankIndex;
        ASSERT_TRUE(tap(step > 0 ? GuiName::LevelSelectNextBank : GuiName::LevelSelectPreviousBank));
        ASSERT_EQ(select.bankIndex, before + step);
    }
    ASSERT_EQ(select.bankIndex, bank);
    // With expectedLevel -1, or when the strip already selects that level, the select's own offer
    // is played.
    if (expectedLevel >= 0 && select.selectedLevel != expectedLevel) {  // its entry in the strip
        const GuiElement* entry = select.entries[expectedLevel];
        const int x = static_cast<int>(entry->absoluteX + entry->rect.w / 2);
        const int y = static_cast<int>(entry->absoluteY + entry->rect.h / 2);
        runner->pressAt(x, y);
        runner->releaseAt(x, y);
        ASSERT_EQ(select.selectedLevel, expectedLevel);
    }
    // Kept so that the level Play opens can be checked against the one that was selected.
    const int offered = select.selectedLevel;
    ASSERT_TRUE(tap(GuiName::PlayPress));
    waitForLevelOpen();
    ASSERT_EQ(game().bank, gBuiltInBanks[bank]);
    ASSERT_EQ(game().levelIndex, offered);
}

void CareerPlayer::waitForLevelOpen() {
    // A tutorial level opens with its first bubble; any other with its HUD armed.
    ASSERT_TRUE(runUntil([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f &&
                                          (gTutorialStep > 0 || clickable(GuiName::RunButton)); },
                         6000))
        << "state " << static_cast<int>(gGameState) << ", tutorial step " << gTutorialStep;
}

// Compares pointers; the result is -1 when the game's bank is not one of gBuiltInBanks.
int CareerPlayer::bankIndex() const {
    for (int b = 0; b < gBuiltInBankCount; ++b)
        if (gBuiltInBanks[b] == runner->game().bank) return b;
    return -1;
}

// A press on the toolbar slot, one move to the halfway point, then a release on the tile's middle:
// slot 0 to stored column 2, row 1 goes from (16, 460) through the midpoint to the tile.
void CareerPlayer::dragArrow(int slot, int storedColumn, int row) {
    runner->pressAt(slotX(slot), kToolbarY);
    runner->moveTo((slotX(slot) + tileX(storedColumn)) / 2, (kToolbarY + tileY(row)) / 2);
    runner->releaseAt(tileX(storedColumn), tileY(row));
}

// The arrows are dropped in the solution's order, and each must be placed before the next is
// dragged. This needs SetUp's solutions and a built-in bank being played.
void CareerPlayer::placeSolution() {
    const int b = bankIndex();
    ASSERT_GE(b, 0);
    for (const SolutionArrow& s : solutions[b][game().levelIndex]) {
        dragArrow(s.arrow, s.x, s.y);
        ASSERT_TRUE(gArrows[s.arrow]->isPlaced()) << "bank " << b << " level " << game().levelIndex << " arrow "
                                                  << s.arrow << " not placed on (" << s.x << ", " << s.y << ")";
    }
}

// Run must switch the state to Running at once. Fast is tapped only when the cars are not already
// fast and its button takes clicks.
void CareerPlayer::goFast() {
    ASSERT_TRUE(tap(GuiName::RunButton));
    ASSERT_EQ(gGameState, GameState::Running);
    if (!game().fastForward && clickable(GuiName::FastForwardButton)) {
        ASSERT_TRUE(tap(GuiName::FastForwardButton));
    }
}

int CareerPlayer::watchRun() {
    runUntil([this] { return game().runResult != 0; }, kRunLimitMs);
    return game().runResult;
}

void CareerPlayer::pressNext() {
    ASSERT_TRUE(armed(GuiName::CompleteNextButton));
    ASSERT_TRUE(tap(GuiName::CompleteNextButton));
    ASSERT_TRUE(runUntil([] { return gGameState == GameState::LeavingToNextLevel; }, 500));
    waitForLevelOpen();
}

// Slot k should show an arrow exactly when k < gArrowCount and arrow k is not placed. With 3
// arrows and arrow 1 placed, slots 0 and 2 show and every other slot is empty; each mismatch is
// listed.
std::string CareerPlayer::toolbarFault() const {
    std::ostringstream fault;
    if (!runner->isAttached(GuiName::ArrowToolbar) || !runner->element(GuiName::ArrowToolbar)->hasFlags(ElementFlag::Visible))
        fault << "the toolbar is not shown; ";
    for (int k = 0; k < kArrowToolbarSlots; ++k) {
        const bool offered = k < gArrowCount && !gArrows[k]->isPlaced();
        const bool shown = gArrowToolbar[k] && gArrowToolbar[k]->hasFlags(ElementFlag::Visible);
        if (shown != offered) fault << "slot " << k << (shown ? " shows an arrow that is placed or absent; " : " is empty; ");
    }
    return fault.str();
}

// Trees 120 to 152 are checked inclusive, and the tutorial step must be back at 0.
std::string CareerPlayer::bubbleFault() const {
    std::ostringstream fault;
    for (int bubble = kFirstBubble; bubble <= kLastBubble; ++bubble)
        if (runner->isAttached(bubble)) fault << "bubble " << bubble << " is shown; ";
    if (gTutorialStep != 0) fault << "tutorial step " << gTutorialStep << "; ";
    return fault.str();
}

// Every element from the button up through its parents must be both visible and enabled. The game
// is then asked whether a press at the button's middle would reach it.
bool CareerPlayer::clickable(int number) const {
    if (!runner->isAttached(number)) return false;
    const GuiElement* button = runner->element(number);
    for (const GuiElement* e = button; e; e = e->parent)
        if (!e->hasFlags(ElementFlag::Visible) || !e->hasFlags(ElementFlag::Enabled)) return false;
    // Nor while a popup leaves over it, or the level is still opening.
    return runner->game().takesPressAt(static_cast<int>(button->absoluteX + button->rect.w / 2),
                               static_cast<int>(button->absoluteY + button->rect.h / 2));
}

bool CareerPlayer::armed(int button) {
    // A popup shown before keeps its buttons enabled, and those not pressed their commands,
    // while it slides in again: the player waits for it to land.
    return runUntil([&] { return clickable(button) && runner->element(button)->commandId > 0 &&
                                 playingTransitions().empty(); }, 4000);
}

bool CareerPlayer::boardTakesInput() const {
    return runner->game().elements.boardPanel->hasFlags(ElementFlag::Enabled);
}

// Fails only when the press fails. If the release can't land on the button, it is released at (0,
// 0) so no press stays held, and the tap still counts.
bool CareerPlayer::tap(int number) {
    if (!runner->press(number)) return false;
    if (!runner->release(number)) runner->releaseAt(0, 0);  // the press took its button away
    return true;
}
