// The editor as a player meets it: a level built with the tools by scripted input validates,
// test-runs and is kept in its bank slot; the tool commands walk the tools and the scenery
// groups.
#include <utility>

#include "game/core/game_command.h"
#include "game/core/press_gate.h"
#include "game/editor/editor_tool.h"
#include "game/widgets/edit_box_element.h"
#include "gui/input_state.h"
#include "game/widgets/arrow_palette_element.h"
#include "game/widgets/car_port_panel_element.h"
#include "game/widgets/car_port_tooltip_element.h"
#include "game/widgets/hint_panel_element.h"
#include "gui/gui_globals.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "gui/transition_player.h"
#include "gui/window_messages.h"
#include "model/car_port.h"
#include "model/spray_shop.h"
#include "play_fixture.h"

namespace {
class EditorPlay : public PlayFixture {
protected:
    // The tools keep their state from one editor session to the next: each test starts afresh.
    void SetUp() override {
        PlayFixture::SetUp();
        gEditorToolIndex = 0;
        gRoadTileTool.code = kTileStraightNorthSouth;
        gObjectTool.carPortMode = true;
        gObjectTool.direction = Direction::East;
        gSceneryTool.selectGroup(0);
    }

    static int at(int column) { return column * kTileUnits + kTileUnits / 2; }
    static int atRow(int row) { return row * kTileScreenHeight + kTileScreenHeight / 2; }

    void stamp(int column, int row) {
        runner.pressAt(at(column), atRow(row));
        runner.releaseAt(at(column), atRow(row));
    }
    // The next frame draws the tool in hand inside the tool panel's box, 8 pixels in.
    bool toolIconDrawnInItsBox() {
        const GuiElement* box = game().elements.toolPreviewBox;
        runner.step();
        runner.drawFrame();
        for (const RecordedCall& call : runner.renderer().callsOf("drawSprite"))
            if (call.args[0] >= box->absoluteX + 8 && call.args[2] <= box->absoluteX + box->rect.w - 8 &&
                call.args[1] >= box->absoluteY + 8 && call.args[3] <= box->absoluteY + box->rect.h - 8)
                return true;
        return false;
    }
    // Turns the object tool with the arrow keys until it faces the way wanted.
    void faceObjectTool(int direction) {
        for (int i = 0; i < 4 && gObjectTool.direction != direction; ++i) runner.typeKey(kVkRight);
        ASSERT_EQ(gObjectTool.direction, direction);
    }
};
}  // namespace

TEST_F(EditorPlay, ALevelBuiltWithTheToolsValidatesTestRunsAndIsKeptInItsSlot) {
    LevelBank* bank = gUserBank1;
    startLevel(PlayContext::BankLevel, bank, 3, true);
    EXPECT_EQ(gBoardOffsetX, 0);

    // Road tool: the next item and back again makes the straight road the tool in hand.
    ASSERT_TRUE(runner.click(GuiName::ToolVariantNextButton));
    ASSERT_TRUE(runner.click(GuiName::ToolVariantBackButton));
    ASSERT_EQ(game().dragTool, &gRoadTileTool);
    ASSERT_EQ(gRoadTileTool.code, kTileStraightNorthSouth);
    EXPECT_TRUE(toolIconDrawnInItsBox());
    for (int row = 1; row <= 5; ++row) stamp(3, row);

    runner.typeKey(kVkNext);  // the next tool: car-ports and spray-shops
    ASSERT_EQ(game().dragTool, &gObjectTool);
    faceObjectTool(Direction::South);
    stamp(3, 0);
    faceObjectTool(Direction::North);
    stamp(3, 6);
    Level& level = *bank->levels[3];
    ASSERT_EQ(level.carPortCount, 2);

    // The car-port panel's part: the top one sends two red cars, the bottom one takes them.
    for (CarPort* port : {level.carPorts[0], level.carPorts[1]}) {
        const bool top = port->tileY == 0;
        (top ? port->sendColours : port->receiveColours) = CarColour::Red;
        (top ? port->sendLength : port->receiveLength) = 1;
        (top ? port->sendCount : port->receiveCount) = 2;
    }
    game().restartLevel(false);
    runner.step();
    EXPECT_TRUE(gEditorLevelValid);
    EXPECT_TRUE(level.valid);

    EXPECT_STREQ(runLabel(), "Test");
    ASSERT_TRUE(runner.click(GuiName::RunButton));
    ASSERT_EQ(gGameState, GameState::Running);
    EXPECT_STREQ(runLabel(), "Stop");
    ASSERT_TRUE(runUntil([this] { return game().runResult != 0; }, 30000));
    EXPECT_EQ(game().runResult, 1);
    ASSERT_TRUE(runUntil([this] { return runner.isAttached(GuiName::TestPassedBackButton); }, 1000));
    runner.runFor(500);
    ASSERT_TRUE(runner.click(GuiName::TestPassedBackButton));
    EXPECT_EQ(gGameState, GameState::Planning);
    EXPECT_STREQ(runLabel(), "Test");
    // The popup takes every press until it has gone.
    ASSERT_TRUE(runUntil([this] { return !runner.isAttached(GuiName::TestPassedPopup); }, 1000));

    ASSERT_TRUE(runner.click(GuiName::ToolPanelButtonsA));  // keep the edits
    EXPECT_EQ(gGameState, GameState::LeavingLevel);
    ASSERT_TRUE(runUntil([] { return gGameState == GameState::FrontEnd; }, 2000));
    EXPECT_EQ(bank->modified, 1);
    EXPECT_EQ(bank->levels[3], &level);
    EXPECT_EQ(level.carPortCount, 2);
    for (int row = 1; row <= 5; ++row) EXPECT_EQ(level.tiles[row * kBoardColumns + 3], kTileStraightNorthSouth) << row;
}

TEST_F(EditorPlay, NextToolWalksTheSceneryGroupsDownBeforeTheRoadToolComes) {
    startLevel(PlayContext::BankLevel, gUserBank1, 0, true);
    gEditorToolIndex = 1;
    game().handleCommand(33);
    EXPECT_EQ(gEditorToolIndex, 2);
    EXPECT_EQ(gSceneryTool.group, 12);
    for (int group = 11; group >= 0; --group) {
        game().handleCommand(33);
        ASSERT_EQ(gEditorToolIndex, 2);
        EXPECT_EQ(gSceneryTool.group, group);
    }
    game().handleCommand(33);
    EXPECT_EQ(gEditorToolIndex, 0);
    game().handleCommand(32);  // back into the scenery tool, at its first group
    EXPECT_EQ(gEditorToolIndex, 2);
    EXPECT_EQ(gSceneryTool.group, 0);
    EXPECT_EQ(game().dragTool, &gSceneryTool);
}

TEST_F(EditorPlay, ANewArrowSupplyKeepsPlacedArrowsAndTheirHintsByKind) {
    // A built-in level with two arrows, edited in a user slot.
    delete gUserBank1->levels[0];
    gUserBank1->levels[0] = gBuiltInBanks[1]->levels[1]->clone();
    startLevel(PlayContext::BankLevel, gUserBank1, 0, true);
    Level& level = *gCurrentLevel;
    ASSERT_EQ(level.arrowCount, 2);
    const int red = level.arrows[0]->colourSet == CarColour::Red ? 0 : 1;
    runner.pressAt(slotX(red), kSlotY);
    runner.releaseAt(tileX(5), tileY(4));
    ASSERT_TRUE(level.arrows[red]->isPlaced());
    runner.rightPressAt(tileX(5), tileY(4));  // a hint for it
    ASSERT_EQ(level.hintCount, 1);
    game().hintPanel->minutes = 5;
    game().handleCommand(68);
    ASSERT_EQ(level.hintMinutes(0), 5);
    const uint8_t tile[2] = {level.arrows[red]->tileX, level.arrows[red]->tileY};

    game().handleCommand(53);  // the palette, with its two slots exchanged by the player
    std::swap(game().arrowPalette->pieces[0], game().arrowPalette->pieces[1]);
    game().handleCommand(54);
    ASSERT_EQ(level.arrowCount, 2);
    const int moved = 1 - red;
    EXPECT_EQ(level.arrows[moved]->colourSet, CarColour::Red);
    EXPECT_EQ(level.arrows[moved]->tileX, tile[0]);
    EXPECT_EQ(level.arrows[moved]->tileY, tile[1]);
    EXPECT_EQ(gObjectGrid[tile[1] * kBoardColumns + tile[0]], level.arrows[moved]);
    EXPECT_FALSE(level.arrows[red]->isPlaced());
    EXPECT_FALSE(level.arrows[moved]->spriteElement->hasFlags(ElementFlag::Visible));
    ASSERT_EQ(level.hintCount, 1);
    EXPECT_EQ(level.hintArrow(0), level.arrows[moved]);
    EXPECT_EQ(level.hintMinutes(0), 5);
}

TEST_F(EditorPlay, ACarPortOpensItsPanelAndTakesTheEditedCopy) {
    delete gUserBank1->levels[0];
    gUserBank1->levels[0] = gBuiltInBanks[1]->levels[0]->clone();
    startLevel(PlayContext::BankLevel, gUserBank1, 0, true);
    CarPort* port = gCurrentLevel->carPorts[0];
    runner.rightPressAt(port->tileX * kTileUnits + 32, port->tileY * kTileScreenHeight + 24);
    ASSERT_EQ(game().carPortPanel->carPort, port);
    game().carPortPanel->edited.sendCount = 9;
    game().handleCommand(57);
    EXPECT_EQ(port->sendCount, 9);
    EXPECT_EQ(port->carsLeftToSend, 9) << "placed again";
}

TEST_F(EditorPlay, APressUnderAnOpenDialogLeavesTheBoardAloneUntilTheDialogCloses) {
    startLevel(PlayContext::BankLevel, gUserBank1, 3, true);
    Level& level = *gCurrentLevel;
    gObjectTool.carPortMode = false;  // a spray-shop on the board, for its panel
    gEditorToolIndex = 1;
    game().dragTool = &gObjectTool;
    stamp(6, 1);
    ASSERT_EQ(level.sprayShopCount, 1);

    // Points inside each dialog on none of its parts, and each dialog's Cancel button, as
    // offsets from the dialog's corner.
    struct Case {
        const char* name;
        int dialog;
        int insideX, insideY, cancelX, cancelY;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"arrow toolbar", GuiName::ArrowPaletteDialog, 8, 282, 260, 263,
         [this] { ASSERT_TRUE(runner.click(GuiName::EditorPaletteButton)); }},
        {"spray-shop", GuiName::SprayShopDialog, 8, 212, 175, 197,
         [this] {
             game().dragTool = nullptr;
             runner.rightPressAt(at(6), atRow(1));
         }},
    };
    for (const Case& c : cases) {
        c.open();
        runner.runFor(400);
        ASSERT_TRUE(runner.isAttached(c.dialog)) << c.name;
        const GuiElement* dialog = runner.element(c.dialog);
        const int x = dialog->absoluteX + c.insideX, y = dialog->absoluteY + c.insideY;
        const int column = x / kTileUnits, row = y / kTileScreenHeight;
        game().dragTool = &gRoadTileTool;  // a press on the board would lay a crossroads
        gRoadTileTool.code = kTileCrossroads;
        const TileCode before = level.tiles[row * kBoardColumns + column];
        ASSERT_NE(before, kTileCrossroads) << c.name;
        runner.pressAt(x, y);
        runner.releaseAt(x, y);
        EXPECT_EQ(level.tiles[row * kBoardColumns + column], before) << c.name;
        EXPECT_EQ(level.sprayShopCount, 1) << c.name;

        runner.pressAt(dialog->absoluteX + c.cancelX, dialog->absoluteY + c.cancelY);
        runner.releaseAt(dialog->absoluteX + c.cancelX, dialog->absoluteY + c.cancelY);
        runner.runFor(400);
        ASSERT_FALSE(runner.isAttached(c.dialog)) << c.name;
        runner.pressAt(x, y);  // the board takes presses again
        runner.releaseAt(x, y);
        EXPECT_EQ(level.tiles[row * kBoardColumns + column], kTileCrossroads) << c.name;
        level.tiles[row * kBoardColumns + column] = before;
        game().restartLevel(false);
    }
}

// A full level's message box ("You can't place anymore Car-Ports!") is modal: a press inside
// it that misses OK, over a car-port behind it, replaces nothing; OK closes it, and the board
// takes presses again.
TEST_F(EditorPlay, ALimitMessageBoxTakesThePressesThatMissItsButton) {
    startLevel(PlayContext::BankLevel, gUserBank1, 3, true);
    Level& level = *gCurrentLevel;
    const GuiElement* box = runner.element(GuiName::MessageBoxPopup);
    const int insideX = 96 + 20, insideY = 150 + 100;  // the message box's corner, as the data places it
    const int column = insideX / kTileUnits, row = insideY / kTileScreenHeight;
    const int behindTile = row * kBoardColumns + column, emptyTile = 3 * kBoardColumns + 5;
    constexpr int16_t kBehindMark = 1234;
    for (int t = -1; level.carPortCount < kMaxCarPorts; ++t) {
        if (t == behindTile || t == emptyTile) continue;
        const int tile = t < 0 ? behindTile : t;  // the one behind the box comes first
        auto* port = new CarPort;
        port->tileX = uint8_t(tile % kBoardColumns);
        port->tileY = uint8_t(tile / kBoardColumns);
        if (t < 0) port->sendInterval = kBehindMark;  // told apart from a new one at the same address
        level.tiles[tile] = kTileEmpty;
        ASSERT_TRUE(level.addCarPort(port));
    }
    game().restartLevel(false);
    const CarPort* behind = level.carPorts[0];
    ASSERT_EQ(behind->sendInterval, kBehindMark);
    runner.typeKey(kVkNext);  // the car-port tool
    ASSERT_EQ(game().dragTool, &gObjectTool);
    ASSERT_TRUE(gObjectTool.carPortMode);

    stamp(5, 3);  // an empty tile: the level is full
    ASSERT_TRUE(runUntil([&] { return runner.isAttached(GuiName::MessageBoxPopup) && !game().transitionPlayer->moves(box); }, 2000));
    EXPECT_STREQ(game().elements.messageLines[0]->text, "You can't place anymore Car-Ports!");
    ASSERT_LT(box->absoluteX, float(insideX));
    ASSERT_LT(box->absoluteY, float(insideY));
    runner.pressAt(insideX, insideY);
    runner.releaseAt(insideX, insideY);
    runner.rightPressAt(insideX, insideY);
    runner.runFor(300);
    EXPECT_TRUE(level.carPorts[0] == behind && behind->sendInterval == kBehindMark) << "the car-port behind the box was replaced";
    EXPECT_EQ(level.carPortCount, kMaxCarPorts);
    EXPECT_FALSE(runner.isAttached(GuiName::CarPortDialog)) << "the panel opened behind the box";

    ASSERT_TRUE(runner.click(GuiName::MessageOk));
    ASSERT_TRUE(runUntil([&] { return !runner.isAttached(GuiName::MessageBoxPopup); }, 2000)) << "OK left the box up";
    stamp(column, row);  // the board again: the car-port there is replaced by the tool's
    for (int i = 0; i < level.carPortCount; ++i)
        EXPECT_NE(level.carPorts[i]->sendInterval, kBehindMark) << "the car-port under the tool was kept";
}

namespace {
int sceneryPointCount(const Level& level) {
    int n = 0;
    for (int g = 0; g < level.sceneryGroupCount; ++g) n += level.sceneryGroups[g]->count;
    return n;
}
}  // namespace

TEST_F(EditorPlay, WhatThePointerShowsAfterEditLevelIsWhatAPressPlaces) {
    startLevel(PlayContext::BankLevel, gUserBank1, 3, true);
    ASSERT_EQ(game().dragTool, nullptr);  // nothing picked up yet
    ASSERT_EQ(gCurrentLevel->tiles[2 * kBoardColumns + 4], kTileEmpty);
    stamp(4, 2);
    EXPECT_EQ(gCurrentLevel->tiles[2 * kBoardColumns + 4], kTileStraightNorthSouth);
    stamp(5, 2);  // and the next one, with the tool now in hand
    EXPECT_EQ(gCurrentLevel->tiles[2 * kBoardColumns + 5], kTileStraightNorthSouth);
}

TEST_F(EditorPlay, APickedUpDecorationIsNotStampedAgainByTheFramesSecondUpdate) {
    startLevel(PlayContext::BankLevel, gUserBank1, 3, true);
    Level& level = *gCurrentLevel;
    gEditorToolIndex = 2;
    game().dragTool = &gSceneryTool;
    runner.pressAt(200, 200);
    runner.releaseAt(200, 200);
    game().dragTool = nullptr;  // an empty hand: the next press picks up
    const int before = sceneryPointCount(level);
    ASSERT_GE(before, 1);
    int type, px, py;
    level.sceneryAt(200, 200 - 4, &type, &px, &py);
    ASSERT_GE(type, 0);
    // One frame of two updates: the press is polled once and seen by both.
    runner.moveTo(200, 200 - 4);
    gInput->onMouseMessage(kWmLButtonDown, 0, clientPointParam(200, 200 - 4));
    runner.step();
    game().update(16, false);
    EXPECT_EQ(game().dragTool, &gSceneryTool);
    EXPECT_EQ(sceneryPointCount(level), before) << "a copy was stamped where it was picked up";
}

TEST_F(EditorPlay, HintsStayOnlyOnTilesThatTakeAnArrow) {
    const Level* model = nullptr;
    for (int b = 0; b < gBuiltInBankCount && !model; ++b)
        for (const Level* l : gBuiltInBanks[b]->levels)
            if (l && l->arrowCount >= 2 && l->hintCount <= 2) model = l;
    ASSERT_NE(model, nullptr);
    delete gUserBank1->levels[0];
    gUserBank1->levels[0] = model->clone();
    startLevel(PlayContext::BankLevel, gUserBank1, 0, true);
    Level& level = *gCurrentLevel;
    // Two junctions with a hint each: the first with its arrow on it, the second's arrow
    // still in the toolbar.
    for (int column : {1, 2}) level.tiles[7 * kBoardColumns + column] = kTileCrossroads;
    ASSERT_GE(level.arrowCount, 2);
    level.arrows[0]->tileX = 1, level.arrows[0]->tileY = 7;
    gObjectGrid[7 * kBoardColumns + 1] = level.arrows[0];
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(level.addHint(level.arrows[i], 5, 1 + i, 7));
    const int hints = level.hintCount;
    gEditorToolIndex = 1;  // a car-port stamped over the first
    game().dragTool = &gObjectTool;
    stamp(1, 7);
    EXPECT_EQ(level.hintAt(1, 7), -1);
    EXPECT_EQ(level.hintCount, hints - 1);
    game().dragTool = nullptr;  // the second junction moved away with Ctrl
    gInput->heldKeys |= HeldKey::Ctrl;
    stamp(2, 7);
    gInput->heldKeys &= ~HeldKey::Ctrl;
    EXPECT_EQ(level.tiles[7 * kBoardColumns + 2], kTileEmpty);
    EXPECT_EQ(level.hintAt(2, 7), -1);
    EXPECT_EQ(level.hintCount, hints - 2);
}

TEST_F(EditorPlay, TheLevelNameBoxTakesEveryKeyAndLetsThemGoWhenItsDialogCloses) {
    startLevel(PlayContext::BankLevel, gUserBank1, 3, true);
    constexpr int kPropertiesButton = 110, kCancelX = 311, kCancelY = 341;
    ASSERT_TRUE(runner.click(kPropertiesButton));
    runner.runFor(600);
    EditBoxElement* name = game().levelTextBoxes[0];
    ASSERT_EQ(gFocusedEditBox, name);
    name->setValue("");
    const int direction = gObjectTool.direction, tool = gEditorToolIndex, code = gRoadTileTool.code;
    // Two characters within one frame, then the keys that turn and switch tools.
    gInput->onKeyMessage(kWmChar, 'A', 0);
    gInput->onKeyMessage(kWmChar, 'b', 0);
    runner.step();
    for (unsigned key : {kVkRight, kVkUp, kVkNext}) runner.typeKey(key);
    runner.runFor(200);
    EXPECT_STREQ(name->text, "Ab");
    EXPECT_EQ(gEditorToolIndex, tool);
    EXPECT_EQ(gRoadTileTool.code, code);
    EXPECT_EQ(gObjectTool.direction, direction);

    runner.pressAt(kCancelX, kCancelY);
    runner.releaseAt(kCancelX, kCancelY);
    runner.runFor(800);
    EXPECT_EQ(gFocusedEditBox, nullptr);
    runner.typeKey(kVkNext);  // the tool keys work again
    EXPECT_EQ(gEditorToolIndex, (tool + 1) % kEditorToolCount);
}

// What is in front is worked out again for the board after the update's click and
// transitions: the car-port's panel, brought onto the screen by its transition in the update
// after the right press, hides the port's tooltip in that very update, whose frame would
// otherwise show the port's orders over the panel.
TEST_F(EditorPlay, APanelArrivingInAnUpdateHidesTheTooltipInThatUpdate) {
    delete gUserBank1->levels[0];
    gUserBank1->levels[0] = gBuiltInBanks[1]->levels[0]->clone();
    startLevel(PlayContext::BankLevel, gUserBank1, 0, true);
    CarPort* port = gCurrentLevel->carPorts[0];
    port->sendColours = 0x21;  // red, then green: the tooltip lists them
    port->sendLength = 2;
    const int x = at(port->tileX), y = atRow(port->tileY);
    runner.moveTo(x, y);
    const auto* tooltip = static_cast<const CarPortTooltipElement*>(game().carPortTooltip);
    ASSERT_TRUE(tooltip->showing);
    runner.rightPressAt(x, y);
    ASSERT_EQ(frontDialog(), runner.element(GuiName::CarPortDialog));
    EXPECT_FALSE(tooltip->showing);
}

// With a tool in the hand a plain click stamps its item, but Shift+click removes the piece
// under it and Ctrl+click takes the piece up with its settings: a spray-shop is turned without
// losing its colours, and taken away by the mouse.
TEST_F(EditorPlay, WithAToolInHandShiftRemovesAPieceAndCtrlTurnsItKeepingItsColours) {
    startLevel(PlayContext::BankLevel, gUserBank1, 0, true);
    Level& level = *gCurrentLevel;
    for (int column = 0; column < kBoardColumns; ++column) level.tiles[4 * kBoardColumns + column] = kTileStraightEastWest;
    auto* shop = new SprayShop();
    shop->tileX = 3, shop->tileY = 4, shop->direction = Direction::East;
    shop->sides[0].fromColour = 1, shop->sides[0].toColour = 4;
    shop->sides[1].fromColour = 2, shop->sides[1].toColour = 6;
    ASSERT_TRUE(level.addSprayShop(shop));
    game().restartLevel(false);
    game().handleCommand(static_cast<int>(GameCommand::ChooseSprayShopTool));
    game().handleCommand(static_cast<int>(GameCommand::SelectCurrentTool));
    ASSERT_EQ(game().dragTool, &gObjectTool);
    ASSERT_FALSE(gObjectTool.carPortMode);

    gInput->heldKeys |= HeldKey::Ctrl;
    stamp(3, 4);
    gInput->heldKeys &= ~HeldKey::Ctrl;
    ASSERT_EQ(level.sprayShopCount, 0) << "Ctrl+click did not take the spray-shop up";
    EXPECT_EQ(game().dragTool, &gObjectTool);
    game().handleCommand(static_cast<int>(GameCommand::RotateToolForward));
    stamp(3, 4);
    ASSERT_EQ(level.sprayShopCount, 1);
    const SprayShop& turned = *level.sprayShops[0];
    EXPECT_EQ(turned.direction % 2, 1) << "not turned";
    EXPECT_EQ(turned.sides[0].fromColour, 1);
    EXPECT_EQ(turned.sides[0].toColour, 4);
    EXPECT_EQ(turned.sides[1].fromColour, 2);
    EXPECT_EQ(turned.sides[1].toColour, 6);

    gInput->heldKeys |= HeldKey::Shift;
    stamp(3, 4);
    gInput->heldKeys &= ~HeldKey::Shift;
    EXPECT_EQ(level.sprayShopCount, 0) << "Shift+click did not remove the spray-shop";
    EXPECT_EQ(level.tiles[4 * kBoardColumns + 3], kTileEmpty);
    EXPECT_EQ(gObjectGrid[4 * kBoardColumns + 3], nullptr);
}
