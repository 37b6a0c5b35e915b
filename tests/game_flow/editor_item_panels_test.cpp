// The editor's panels reached as a new player reaches them: one right click on a car-port, a
// spray-shop or an arrow opens its panel whatever tool is in the hand, and the tool is put
// down with its settings kept; on a tile with nothing to set up the click only puts it down.
// The toolbar's arrow is taken up by one press whatever tool is in the hand.
#include <functional>
#include <vector>

#include "editor_mouse_fixture.h"
#include "game/core/press_gate.h"
#include "game/editor/editor_tool.h"
#include "game/widgets/arrow_palette_element.h"
#include "game/widgets/car_port_panel_element.h"
#include "game/widgets/spray_shop_panel_element.h"
#include "model/arrow_piece.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/level_bank_storage.h"
#include "model/spray_shop.h"

namespace {
constexpr int kItemPanels[] = {GuiName::CarPortDialog, GuiName::SprayShopDialog, GuiName::HintDialog};

std::vector<char> boardBytes(const Level& level) { return storedLevelBytes(level, LevelOrientation::DriveSide).value(); }

class EditorItemPanels : public EditorMouseFixture {
protected:
    static constexpr int kRed = 1;

    void SetUp() override {
        startGame();
        ASSERT_NO_FATAL_FAILURE(openEditorScreen());
        clickSlot(0);
        ASSERT_NO_FATAL_FAILURE(editSelectedLevel());
    }

    bool anyPanelOpen() {
        for (int panel : kItemPanels)
            if (runner->isAttached(panel)) return true;
        return false;
    }
    void placeRoad(TileCode code, int c, int row) {
        ASSERT_TRUE(click(GuiName::ToolChooseRoadButton, 200));
        ASSERT_TRUE(clickUntil(GuiName::ToolVariantNextButton, [code] { return gRoadTileTool.code == code; }));
        clickTile(c, row);
    }
    // With the chooser's button for car-ports or spray-shops, turned to face direction.
    void placeObject(int chooser, int direction, int c, int row) {
        ASSERT_TRUE(click(chooser, 200));
        ASSERT_TRUE(clickUntil(GuiName::ToolTurnBackButton, [direction] { return gObjectTool.direction == direction; }));
        clickTile(c, row);
    }
};

// The player's way: the Port tool in the hand places a car-port, one right click on it opens
// its panel, a colour is chosen there, and with a second car-port to receive it Test runs.
TEST_P(EditorItemPanels, APortJustPlacedTakesItsColoursFromOneRightClickAndTheLevelTests) {
    const Level& level = *gCurrentLevel;
    const int road = column(3);
    ASSERT_NO_FATAL_FAILURE(placeRoad(kTileStraightNorthSouth, road, 1));
    ASSERT_NO_FATAL_FAILURE(placeObject(GuiName::ToolChooseCarPortButton, Direction::South, road, 0));
    ASSERT_EQ(level.carPortCount, 1);
    ASSERT_EQ(game().dragTool, &gObjectTool) << "the Port tool is not in the hand";

    ASSERT_NO_FATAL_FAILURE(rightClickTile(road, 0, GuiName::CarPortDialog));
    EXPECT_EQ(gEditorToolIndex, kObjectToolIndex);
    EXPECT_TRUE(gObjectTool.carPortMode);
    EXPECT_EQ(gObjectTool.direction, Direction::South);
    EXPECT_EQ(litChoice(), 1);
    clickSwatch(GuiName::SendPalette, kRed);
    clickIn(GuiName::CarPortDialog, "OK");
    ASSERT_FALSE(anyPanelOpen());
    EXPECT_EQ(level.carPorts[0]->sendColours, kRed);

    ASSERT_NO_FATAL_FAILURE(placeObject(GuiName::ToolChooseCarPortButton, Direction::North, road, 2));
    ASSERT_EQ(level.carPortCount, 2);
    ASSERT_NO_FATAL_FAILURE(rightClickTile(road, 2, GuiName::CarPortDialog));
    ASSERT_TRUE(click(GuiName::CarPortReceiveTab, 300));
    clickSwatch(GuiName::ReceivePalette, kRed);
    clickIn(GuiName::CarPortDialog, "OK");
    EXPECT_EQ(level.carPorts[1]->receiveColours, kRed);

    ASSERT_TRUE(runUntil([] { return gEditorLevelValid; }, 1000));
    EXPECT_TRUE(game().elements.runButton->hasFlags(ElementFlag::Enabled)) << "Test stays grey";
    ASSERT_TRUE(click(GuiName::RunButton, 0));
    ASSERT_EQ(gGameState, GameState::Running);
    ASSERT_TRUE(runUntil([this] { return game().runResult != 0; }, 30000));
    EXPECT_EQ(game().runResult, 1) << "the red cars did not reach the red car-port";
}

class EditorItemPanelsByHold : public EditorItemPanels {
protected:
    // A way of having a tool in the hand.
    struct Hold {
        const char* what;
        std::function<void(EditorItemPanelsByHold&)> take;
    };

    // A car-port facing its road, a spray-shop, an arrow on a crossroads and a decoration; the
    // shop where its panel's colour buttons come up under the pointer that opened it.
    void buildBoard() {
        ASSERT_NO_FATAL_FAILURE(placeRoad(kTileStraightNorthSouth, portColumn(), 1));
        ASSERT_NO_FATAL_FAILURE(placeRoad(kTileCrossroads, arrowColumn(), 2));
        ASSERT_NO_FATAL_FAILURE(placeObject(GuiName::ToolChooseCarPortButton, Direction::South, portColumn(), 0));
        ASSERT_NO_FATAL_FAILURE(placeObject(GuiName::ToolChooseSprayShopButton, Direction::North, kShopColumn, kShopRow));
        ASSERT_TRUE(click(GuiName::EditorPaletteButton));
        ArrowPaletteElement& palette = *game().arrowPalette;
        clickElement(palette.directionTabs[east()]);
        clickElement(palette.colourSwatches[kRed - 1]);
        clickElement(palette.slotButtons[0]);
        clickIn(GuiName::ArrowPaletteDialog, "OK");
        runner->pressAt(kToolbarSlotX, kToolbarSlotY);
        runner->moveTo(tileX(arrowColumn()), tileY(2));
        runner->releaseAt(tileX(arrowColumn()), tileY(2));
        ASSERT_TRUE(click(GuiName::ToolChooseSceneryButton, 200));
        clickTile(decorationColumn(), kDecorationRow);
        const Level& level = *gCurrentLevel;
        ASSERT_EQ(level.carPortCount, 1);
        ASSERT_EQ(level.sprayShopCount, 1);
        ASSERT_EQ(level.sceneryGroupCount, 1);
        ASSERT_EQ(level.arrowCount, 1);
        ASSERT_TRUE(level.arrows[0]->isPlaced());
    }
    // The tool is taken, then put down with nothing else changed: the chosen tool, its
    // settings and the chooser's lit button are what they were.
    struct ToolState {
        int index, roadCode, direction, sceneryType, lit;
        bool carPortMode;
        bool operator==(const ToolState&) const = default;
    };
    ToolState toolState() {
        return {gEditorToolIndex, gRoadTileTool.code, gObjectTool.direction, gSceneryTool.type, litChoice(),
                gObjectTool.carPortMode};
    }
    static std::vector<Hold> holds() {
        const auto choose = [](int chooser) {
            return [chooser](EditorItemPanelsByHold& t) { ASSERT_TRUE(t.click(chooser, 200)); };
        };
        return {
            {"the road tool", choose(GuiName::ToolChooseRoadButton)},
            {"the car-port tool", choose(GuiName::ToolChooseCarPortButton)},
            {"the spray-shop tool", choose(GuiName::ToolChooseSprayShopButton)},
            {"the scenery tool", choose(GuiName::ToolChooseSceneryButton)},
            {"a decoration picked up", [](EditorItemPanelsByHold& t) {
                 ASSERT_TRUE(t.click(GuiName::ToolChooseSceneryButton, 200));
                 t.putDownOnEmptyTile();
                 t.clickTile(decorationColumn(), kDecorationRow);
             }},
        };
    }
    void putDownOnEmptyTile() {
        runner->rightPressAt(tileX(column(kEmptyColumn)), tileY(kEmptyRow));
        runner->runFor(300);
    }

    // The shop's tile, in both drive sides, lies under its panel's colour buttons.
    static constexpr int kShopColumn = 3, kShopRow = 4;
    static constexpr int kDecorationRow = 7, kEmptyColumn = 0, kEmptyRow = 8;
    static int portColumn() { return column(3); }
    static int arrowColumn() { return column(5); }
    static int decorationColumn() { return column(1); }
};

TEST_P(EditorItemPanelsByHold, OneRightClickOpensThePanelOfWhatStandsThereWhateverToolIsInTheHand) {
    ASSERT_NO_FATAL_FAILURE(buildBoard());
    Level& level = *gCurrentLevel;
    SprayShop& shop = *level.sprayShops[0];
    for (const Hold& hold : holds()) {
        SCOPED_TRACE(hold.what);
        // The car-port's panel, left with Cancel.
        ASSERT_NO_FATAL_FAILURE(hold.take(*this));
        ASSERT_NE(game().dragTool, nullptr);
        ToolState before = toolState();
        ASSERT_NO_FATAL_FAILURE(rightClickTile(portColumn(), 0, GuiName::CarPortDialog));
        EXPECT_EQ(game().carPortPanel->carPort, level.carPorts[0]);
        EXPECT_TRUE(toolState() == before) << "the tool put down lost its settings";
        clickIn(GuiName::CarPortDialog, "Cancel");

        // The spray-shop's panel: the right press that opened it is no colour step there; a
        // left click on its first colour steps it, and OK keeps it.
        ASSERT_NO_FATAL_FAILURE(hold.take(*this));
        before = toolState();
        const int fromColour = shop.sides[0].fromColour;
        ASSERT_NO_FATAL_FAILURE(rightClickTile(kShopColumn, kShopRow, GuiName::SprayShopDialog));
        EXPECT_TRUE(toolState() == before);
        for (int side : {0, 1}) {
            const SpraySide &shown = game().sprayShopPanel->edited.sides[side], &kept = shop.sides[side];
            EXPECT_TRUE(shown.fromColour == kept.fromColour && shown.toColour == kept.toColour)
                << "the opening press stepped a colour of side " << side;
        }
        ASSERT_TRUE(click(GuiName::SprayAFromButton, 100));
        clickIn(GuiName::SprayShopDialog, "OK");
        EXPECT_EQ(shop.sides[0].fromColour, (fromColour + 1) % 8);

        // The arrow's hint: two minutes, kept with OK.
        ASSERT_NO_FATAL_FAILURE(hold.take(*this));
        before = toolState();
        ASSERT_NO_FATAL_FAILURE(rightClickTile(arrowColumn(), 2, GuiName::HintDialog));
        EXPECT_TRUE(toolState() == before);
        ASSERT_TRUE(click(GuiName::HintTwoMinutes, 200));
        clickIn(GuiName::HintDialog, "OK");
        ASSERT_EQ(level.hintCount, 1);
        EXPECT_EQ(level.hintMinutes(0), 2);
        ASSERT_FALSE(anyPanelOpen());
    }
}

// With no tool in the hand the scenery tool leaves the panels in reach all the same.
TEST_P(EditorItemPanelsByHold, WithTheSceneryToolChosenAndPutDownOneRightClickOpensTheCarPortPanel) {
    ASSERT_NO_FATAL_FAILURE(buildBoard());
    ASSERT_TRUE(click(GuiName::ToolChooseSceneryButton, 200));
    putDownOnEmptyTile();
    ASSERT_EQ(game().dragTool, nullptr);
    ASSERT_NO_FATAL_FAILURE(rightClickTile(portColumn(), 0, GuiName::CarPortDialog));
    EXPECT_EQ(gEditorToolIndex, kSceneryToolIndex);
}

TEST_P(EditorItemPanelsByHold, ARightClickOnATileWithNothingToSetUpOnlyPutsDownTheTool) {
    ASSERT_NO_FATAL_FAILURE(buildBoard());
    // An empty tile, and a road tile: neither has a panel.
    for (const Hold& hold : holds())
        for (const auto& [c, row] : {std::pair{column(kEmptyColumn), kEmptyRow}, std::pair{portColumn(), 1}}) {
            SCOPED_TRACE(hold.what);
            ASSERT_NO_FATAL_FAILURE(hold.take(*this));
            ASSERT_NE(game().dragTool, nullptr);
            const ToolState before = toolState();
            const std::vector<char> board = boardBytes(*gCurrentLevel);
            runner->rightPressAt(tileX(c), tileY(row));
            runner->runFor(600);
            EXPECT_EQ(game().dragTool, nullptr) << "the tool is still in the hand";
            EXPECT_EQ(frontDialog(), nullptr) << "something opened";
            EXPECT_TRUE(toolState() == before);
            EXPECT_TRUE(boardBytes(*gCurrentLevel) == board) << "the board changed";
        }
}

// The arrow waiting in the toolbar is one press away whatever tool is in the hand: the press
// takes it (the tool stays the chosen one, and stamps nothing) and a release places it.
TEST_P(EditorItemPanelsByHold, APressOnTheToolbarsArrowTakesItWhateverToolIsInTheHand) {
    ASSERT_NO_FATAL_FAILURE(buildBoard());
    const Level& level = *gCurrentLevel;
    const ArrowPiece& arrow = *level.arrows[0];
    const std::vector<char> board = boardBytes(level);
    for (const Hold& hold : holds()) {
        SCOPED_TRACE(hold.what);
        // Back to the toolbar: taken off its crossroads with nothing in the hand, let go off the board.
        putDownOnEmptyTile();
        runner->pressAt(tileX(arrowColumn()), tileY(2));
        runner->moveTo(kToolbarSlotX, kToolbarSlotY);
        runner->releaseAt(kToolbarSlotX, kToolbarSlotY);
        runner->runFor(100);
        ASSERT_FALSE(arrow.isPlaced());

        ASSERT_NO_FATAL_FAILURE(hold.take(*this));
        ASSERT_NE(game().dragTool, nullptr);
        const ToolState before = toolState();
        runner->pressAt(kToolbarSlotX, kToolbarSlotY);
        runner->runFor(100);
        EXPECT_EQ(game().dragTool, &gArrowDragTool) << "the toolbar's arrow was not taken";
        EXPECT_TRUE(toolState() == before) << "the tool put down lost its settings";
        runner->moveTo(tileX(arrowColumn()), tileY(2));
        runner->releaseAt(tileX(arrowColumn()), tileY(2));
        runner->runFor(100);
        EXPECT_TRUE(arrow.isPlaced());
        EXPECT_TRUE(boardBytes(level) == board) << "the press stamped the tool's item";
    }
}

INSTANTIATE_TEST_SUITE_P(DriveSides, EditorItemPanels, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "left" : "right"; });
INSTANTIATE_TEST_SUITE_P(DriveSides, EditorItemPanelsByHold, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "left" : "right"; });
}  // namespace
