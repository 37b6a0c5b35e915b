// Puzzle play as a player meets it: a career level won by its stored solution and recorded,
// the next level opened; a level lost by a wrong arrow and retried; the sticky drop.
#include "game/editor/editor_tool.h"
#include "game/game_settings.h"
#include "game/gui_names.h"
#include "game/play/puzzle_globals.h"
#include "gui/image_element.h"
#include "model/arrow_piece.h"
#include "play_fixture.h"

namespace {
class PuzzlePlay : public PlayFixture {
protected:
    bool shown(int number) { return runner.element(number)->hasFlags(ElementFlag::Visible); }
};

// The identity the progress list keeps: the level turned to left-hand drive, car-ports placed.
unsigned int leftHandIdentity(const Level& level) {
    Level* copy = level.clone();
    if (!gDriveOnLeft) copy->mirror();
    const unsigned int identity = copy->checksum();
    delete copy;
    return identity;
}
}  // namespace

TEST_F(PuzzlePlay, ACareerLevelWonByItsSolutionIsRecordedAndTheNextLevelOpens) {
    LevelBank* bank = gBuiltInBanks[0];
    startLevel(PlayContext::CareerLevel, bank, 0);
    const unsigned int identity = leftHandIdentity(*bank->levels[0]);

    dragArrow(0, 3, 4);  // the stored solution: the red arrow north on (3, 4)
    ASSERT_TRUE(gArrows[0]->isPlaced());
    EXPECT_EQ(gArrows[0]->tileY, 4);
    EXPECT_EQ(gArrows[0]->spriteElement->hasFlags(ElementFlag::Visible), false);

    ASSERT_EQ(runToOutcome(), 1);
    ASSERT_TRUE(runUntil([this] { return runner.isAttached(GuiName::CompleteNextButton) && game().celebrating; }, 2000));
    EXPECT_TRUE(bank->completedMask & 1u);

    gCompletedLevels.reset();  // what the registry holds, read back
    loadGameSettings();
    EXPECT_TRUE(gCompletedLevels.contains(static_cast<int>(identity)));

    ASSERT_TRUE(runner.click(GuiName::CompleteNextButton));
    EXPECT_EQ(gGameState, GameState::LeavingToNextLevel);
    ASSERT_TRUE(runUntil([] { return gGameState == GameState::Planning; }, 3000));
    EXPECT_EQ(game().levelIndex, 1);
    EXPECT_EQ(gCurrentLevel, bank->levels[1]);
    EXPECT_EQ(game().attempts, 0);
    EXPECT_TRUE(runUntil([this] { return game().zoom >= 1.0f; }, 2000));
}

TEST_F(PuzzlePlay, ALevelLostByAWrongArrowIsRetriedAndWon) {
    LevelBank* bank = gBuiltInBanks[1];
    startLevel(PlayContext::CareerLevel, bank, 1);
    dragArrow(1, 3, 4);  // red turned north at the crossroads: into the green sender
    ASSERT_EQ(runToOutcome(), -1);
    EXPECT_STREQ(runLabel(), "Stop");
    EXPECT_GT(gCarsMisdelivered, 0);
    ASSERT_TRUE(runUntil([this] { return runner.isAttached(GuiName::FailedRetryButton); }, 2000));
    runner.runFor(500);

    ASSERT_TRUE(runner.click(GuiName::FailedRetryButton));
    EXPECT_EQ(gGameState, GameState::Planning);
    EXPECT_EQ(game().runResult, 0);
    EXPECT_EQ(gArrows[1]->tileY, 4) << "a stop keeps the arrows where they are";
    EXPECT_STREQ(runLabel(), "Go") << "the retry put the run button back";
    // The popup takes every press until it has gone.
    ASSERT_TRUE(runUntil([this] { return !runner.isAttached(GuiName::LevelFailedPopup); }, 1000));

    runner.pressAt(tileX(3), tileY(4));  // picked up from the board
    runner.moveTo(tileX(4), tileY(4));
    runner.releaseAt(tileX(5), tileY(4));
    EXPECT_EQ(gArrows[1]->tileX, gDriveOnLeft ? 5 : 2);
    EXPECT_EQ(runToOutcome(), 1);
    EXPECT_EQ(game().attempts, 2);
}

TEST_F(PuzzlePlay, AnArrowReleasedWithinFifteenPixelsStaysOnTheCursorUntilTheNextPress) {
    startLevel(PlayContext::CareerLevel, gBuiltInBanks[0], 0);
    struct Case {
        int releaseDx;
        bool carried;
    };
    for (const Case c : {Case{15, true}, Case{16, false}}) {
        runner.pressAt(slotX(0), kSlotY);
        runner.releaseAt(slotX(0), kSlotY - c.releaseDx);
        EXPECT_EQ(game().dragTool == &gArrowDragTool, c.carried) << c.releaseDx;
        EXPECT_EQ(gArrowDragSticky, c.carried) << c.releaseDx;
        if (!c.carried) {
            EXPECT_FALSE(gArrows[0]->isPlaced()) << "dropped off the board: back to the toolbar";
            continue;
        }
        runner.moveTo(tileX(3), tileY(4));
        EXPECT_FALSE(gArrows[0]->isPlaced());
        runner.pressAt(tileX(3), tileY(4));
        runner.releaseAt(tileX(3), tileY(4));
        EXPECT_TRUE(gArrows[0]->isPlaced());
        EXPECT_EQ(game().dragTool, nullptr);
        runner.rightPressAt(tileX(3), tileY(4));  // back to the toolbar
        EXPECT_FALSE(gArrows[0]->isPlaced());
        EXPECT_TRUE(gArrows[0]->spriteElement->hasFlags(ElementFlag::Visible));
    }
}

TEST_F(PuzzlePlay, ACarriedArrowShowsItsRouteOnlyOverAJunction) {
    startLevel(PlayContext::CareerLevel, gBuiltInBanks[0], 0);
    runner.pressAt(slotX(0), kSlotY);
    runner.releaseAt(slotX(0), kSlotY);  // the arrow stays on the cursor
    ASSERT_EQ(game().dragTool, &gArrowDragTool);
    // The route's arrows are the half-size sprites; the carried arrow is full size.
    const auto routeSprites = [this](int storedColumn, int row) {
        runner.moveTo(tileX(storedColumn), tileY(row));
        runner.step();
        runner.drawFrame();
        int n = 0;
        for (const RecordedCall& call : runner.renderer().callsOf("drawSpritePartTinted"))
            n += call.args[2] == 16.0f && call.args[3] == 16.0f;
        return n;
    };
    EXPECT_GT(routeSprites(3, 4), 0) << "over the junction";
    EXPECT_EQ(routeSprites(1, 4), 0) << "over a straight road";
}

TEST_F(PuzzlePlay, APressLeftOfOrAboveTheBoardTouchesNoTile) {
    startLevel(PlayContext::CareerLevel, gBuiltInBanks[0], 0);
    dragArrow(0, 3, 4);
    ASSERT_TRUE(gArrows[0]->isPlaced());
    // With the arrow's tile moved to column 0, a press just left of the board must not take it.
    const int column = gArrows[0]->tileX;
    gObjectGrid[4 * kBoardColumns + column] = nullptr;
    gArrows[0]->tileX = 0;
    gObjectGrid[4 * kBoardColumns] = gArrows[0];
    ASSERT_GT(gBoardOffsetX, 10) << "the level is centred, so there is room left of it";
    runner.pressAt(gBoardOffsetX - 10, tileY(4));
    runner.releaseAt(gBoardOffsetX - 10, tileY(4));
    EXPECT_TRUE(gArrows[0]->isPlaced());
    EXPECT_EQ(game().dragTool, nullptr);
}

TEST_F(PuzzlePlay, TheClearButtonReturnsEveryArrowToItsToolbarCell) {
    startLevel(PlayContext::CareerLevel, gBuiltInBanks[1], 1);
    dragArrow(0, 5, 4);
    dragArrow(1, 3, 4);
    ASSERT_TRUE(gArrows[0]->isPlaced() && gArrows[1]->isPlaced());
    ASSERT_TRUE(runner.click(GuiName::ResetButton));
    for (int slot = 0; slot < kArrowToolbarSlots; ++slot) {
        GuiElement* element = gArrowToolbar[slot];
        ASSERT_NE(element, nullptr);
        EXPECT_EQ(element->hasFlags(ElementFlag::Visible), slot < gArrowCount) << slot;
        if (slot >= gArrowCount) continue;
        const ArrowPiece& arrow = *gArrows[slot];
        EXPECT_FALSE(arrow.isPlaced());
        auto* image = dynamic_cast<ImageElement*>(arrow.spriteElement);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(image->isWithin(element));
        EXPECT_TRUE(image->hasFlags(ElementFlag::Visible));
        EXPECT_EQ(image->sourceRect.x, 32.0f * arrow.direction) << slot;
        EXPECT_EQ(image->sourceRect.y, 32.0f * (arrow.colourSet - 1)) << slot;
    }
}

TEST_F(PuzzlePlay, TheRunButtonStartsAndStopsTheCars) {
    startLevel(PlayContext::CareerLevel, gBuiltInBanks[1], 1);
    EXPECT_STREQ(runLabel(), "Go");
    ASSERT_TRUE(runner.click(GuiName::RunButton));
    EXPECT_EQ(gGameState, GameState::Running);
    EXPECT_STREQ(runLabel(), "Stop");
    runner.runFor(500);
    ASSERT_TRUE(runner.click(GuiName::RunButton));
    EXPECT_EQ(gGameState, GameState::Planning);
    EXPECT_STREQ(runLabel(), "Go");
}

TEST_F(PuzzlePlay, FastSoundAndMenuDoWhatTheySay) {
    startLevel(PlayContext::CareerLevel, gBuiltInBanks[1], 1);
    ASSERT_TRUE(runner.click(GuiName::FastForwardButton));
    EXPECT_TRUE(game().fastForward);
    ASSERT_TRUE(runner.click(GuiName::FastForwardButton));
    EXPECT_FALSE(game().fastForward);
    ASSERT_TRUE(runner.click(GuiName::MuteButton));
    EXPECT_TRUE(runner.muted);
    ASSERT_TRUE(runner.click(GuiName::MuteButton));
    EXPECT_FALSE(runner.muted);
    ASSERT_TRUE(runner.press(GuiName::MenuButton));  // acts at once: the HUD starts to go
    EXPECT_EQ(gGameState, GameState::LeavingLevel);
    EXPECT_TRUE(runUntil([] { return gGameState == GameState::FrontEnd; }, 3000));
}

// The first bank leaves its levels' rating out, and its last level three more parts of the HUD;
// a level of another bank shows them all again.
TEST_F(PuzzlePlay, TheTutorialBankHidesPartsOfTheHudOnlyWhileItIsPlayed) {
    const int lastTutorialHidden[] = {GuiName::LastTutorialHiddenA, GuiName::LastTutorialHiddenB,
                                      GuiName::LastTutorialHiddenC};
    startLevel(PlayContext::CareerLevel, gBuiltInBanks[0], 5);
    EXPECT_FALSE(shown(GuiName::RatingPips));
    for (int n : lastTutorialHidden) EXPECT_FALSE(shown(n)) << n;
    game().handleCommand(2);  // leave the level, as the Menu button does
    ASSERT_TRUE(runUntil([] { return gGameState == GameState::FrontEnd; }, 3000));
    startLevel(PlayContext::CareerLevel, gBuiltInBanks[1], 0);
    EXPECT_TRUE(shown(GuiName::RatingPips));
    EXPECT_TRUE(runner.isAttached(GuiName::RatingPips));
    for (int n : lastTutorialHidden) EXPECT_TRUE(shown(n)) << n;
}
