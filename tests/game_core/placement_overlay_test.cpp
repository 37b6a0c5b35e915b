// What the board shows under the pointer while the player places things: a carried arrow with
// the junctions it may drop on, the tile tools' frame and ghost, the scenery tool's frame,
// outlines and ghost; and nothing once the board is no longer being planned.
#include <string>

#include "game/data/game_data.h"
#include "game/editor/editor_tool.h"
#include "game/play/board_arrows.h"
#include "game/play/puzzle_globals.h"
#include "gui/input_state.h"
#include "model/arrow_piece.h"
#include "model/scenery_catalogue.h"
#include "play_fixture.h"

namespace {
// Calls recorded at this depth are the ones drawn in front of the board; the helpers below tell
// the overlay apart by it.
constexpr float kOverlayDepth = 0.1f;
// Colours are compared with a call's first recorded colour.
constexpr ArgbColour kFrameWhite = 0xFFFFFFFF, kOutlineRed = 0xFFFF0000, kHighlightTint = 0xFFC0C0C0;

class PlacementOverlay : public PlayFixture {
protected:
    // Every test starts with the first editor tool and the first scenery group, whatever an
    // earlier test picked.
    void SetUp() override {
        PlayFixture::SetUp();
        gEditorToolIndex = 0;
        gSceneryTool.selectGroup(0);
    }
    // Clears the Shift and Ctrl held by the scenery test, even when a failed assertion returns
    // before that test clears them itself.
    void TearDown() override { gInput->heldKeys = 0; }

    // One frame with the pointer at (x, y), recorded afresh.
    void drawWithPointerAt(int x, int y) {
        runner.moveTo(x, y);
        runner.drawFrame();
    }
    // Calls of op drawn in front of everything, in colour (any colour when 0).
    int overlayCalls(const std::string& op, ArgbColour colour = 0) {
        int n = 0;
        // A colour of 0 matches any call. A call that records no colours matches only when the
        // colour is 0.
        for (const RecordedCall& c : runner.renderer().callsOf(op))
            if (c.depth == kOverlayDepth && (colour == 0 || (!c.colours.empty() && c.colours[0] == colour))) ++n;
        return n;
    }
    // Counts every call at the overlay depth except setDepth itself, which only switches to that
    // depth.
    int everythingInFront() {
        int n = 0;
        for (const RecordedCall& c : runner.renderer().calls())
            if (c.depth == kOverlayDepth && c.op != "setDepth") ++n;
        return n;
    }

    // The editor on a copy of a built-in level with two decorations added, the scenery tool
    // in hand but nothing picked up, and the pointer at the middle of the first decoration.
    struct Decoration {
        int type, x, y;  // as the level stores it: y is its bottom edge
        int pointerX, pointerY;
    };
    Decoration editSceneryOfABuiltInLevel() {
        constexpr int kType = 2;  // an upper-layer decoration
        // The bank owns its levels through raw pointers, so the old level is deleted before its
        // slot is overwritten with the clone.
        delete gUserBank1->levels[0];
        gUserBank1->levels[0] = gBuiltInBanks[1]->levels[1]->clone();
        Level& level = *gUserBank1->levels[0];
        // Both decorations use the same upper-layer type, with bottom edges at 220 and 330.
        EXPECT_TRUE(level.addSceneryPoint(kType, 200, 220));
        EXPECT_TRUE(level.addSceneryPoint(kType, 400, 330));
        startLevel(PlayContext::BankLevel, gUserBank1, 0, true);
        gEditorToolIndex = 2;
        game().dragTool = nullptr;
        const SceneryType& sprite = gSceneryTypes[kType];
        Decoration d{};
        d.pointerX = 200;
        // Half the sprite's height above its bottom edge puts the pointer at the decoration's
        // vertical middle.
        d.pointerY = 220 - static_cast<int>(sprite.h) / 2;
        gCurrentLevel->sceneryAt(d.pointerX, d.pointerY, &d.type, &d.x, &d.y);  // an overlapping one may win
        return d;
    }
};

TEST_F(PlacementOverlay, ACarriedArrowFollowsThePointerOverItsBlinkingJunctions) {
    startLevel(PlayContext::CareerLevel, gBuiltInBanks[1], 1);
    const Level& level = *gCurrentLevel;
    int junctions = 0, junction = -1, plainRoad = -1;
    // Counts every junction tile and keeps the first junction and the first non-empty tile that is
    // not a junction. The test needs one of each.
    for (int i = 0; i < kBoardColumns * kBoardRows; ++i) {
        if (isJunctionTile(level.tiles[i])) {
            ++junctions;
            if (junction < 0) junction = i;
        } else if (plainRoad < 0 && level.tiles[i] != kTileEmpty) {
            plainRoad = i;
        }
    }
    ASSERT_GE(junction, 0);
    ASSERT_GE(plainRoad, 0);
    // A press on the first slot picks up its arrow, which the overlay then carries.
    runner.pressAt(slotX(0), kSlotY);
    ASSERT_TRUE(game().carryingArrow());
    const ArrowPiece& arrow = *gCarriedArrow;
    Texture* highlights = game().boardArt.image(GuiName::BoardOverlayImage);
    Texture* arrows = game().boardArt.image(GuiName::ArrowImage);

    const struct {
        const char* name;
        int tile;
        bool framed;
    } cases[] = {{"over a junction", junction, true}, {"over a plain road", plainRoad, false}};
    for (const auto& c : cases) {
        const int column = c.tile % kBoardColumns, row = c.tile / kBoardColumns;
        // The pointer sits 20 pixels right of and 30 pixels below the tile's top-left corner, on
        // screen.
        const int x = gBoardOffsetX + column * kTileUnits + 20, y = gBoardOffsetY + row * kTileScreenHeight + 30;
        drawWithPointerAt(x, y);
        int highlighted = 0;
        for (const RecordedCall& call : runner.renderer().callsOf("drawSpritePartTinted")) {
            if (call.texture != highlights || call.colours[0] != kHighlightTint) continue;
            ++highlighted;
            // Highlights are drawn in board coordinates, 16 right of and 8 below their tile's
            // corner, and the board offset is applied as the translation. Taking those insets off
            // and dividing by the tile size gives back the tile index: row × kBoardColumns +
            // column.
            const int t = static_cast<int>(call.args[1] - 8) / kTileScreenHeight * kBoardColumns +
                          static_cast<int>(call.args[0] - 16) / kTileUnits;
            EXPECT_TRUE(isJunctionTile(level.tiles[t])) << c.name << ": tile " << t;
            EXPECT_EQ(call.translation.x, gBoardOffsetX) << c.name;
            EXPECT_EQ(call.translation.y, gBoardOffsetY) << c.name;
            // The source is column 192 of the overlay image, and the row moves down by 32 with
            // each blink phase.
            EXPECT_EQ(call.args[4], 192) << c.name;
            EXPECT_EQ(call.args[5], 32 * gBlinkPhase) << c.name;
        }
        // Every junction blinks wherever the pointer is. Only the white four-bar frame depends on
        // the pointer being over a junction.
        EXPECT_EQ(highlighted, junctions) << c.name;
        EXPECT_EQ(overlayCalls("fillRectTinted", kFrameWhite), c.framed ? 4 : 0) << c.name;

        int ghosts = 0;
        for (const RecordedCall& call : runner.renderer().callsOf("drawSpritePartTinted")) {
            // Full size: the route's half-size arrows beside it are the route preview's.
            if (call.texture != arrows || call.depth != kOverlayDepth || call.args[2] != 32) continue;
            EXPECT_EQ(call.colours[0], 0xFFFFFFFF) << c.name;
            ++ghosts;
            // The 32-pixel ghost is centred on the pointer: its corner, with the translation, is
            // 16 pixels left of and above it.
            EXPECT_EQ(call.args[0] + call.translation.x, x - 16) << c.name;
            EXPECT_EQ(call.args[1] + call.translation.y, y - 16) << c.name;
            // The sprite cell is picked by the arrow's direction across the image and by its
            // colour set, counted from 1, down it.
            EXPECT_EQ(call.args[4], 32 * arrow.direction) << c.name;
            EXPECT_EQ(call.args[5], 32 * (arrow.colourSet - 1)) << c.name;
        }
        EXPECT_EQ(ghosts, 1) << c.name;
    }
}

TEST_F(PlacementOverlay, TheSceneryToolFramesWhatItWouldTakeOutlinesAllAndShowsWhatItWouldDrop) {
    const Decoration d = editSceneryOfABuiltInLevel();
    ASSERT_GE(d.type, 0);
    const SceneryType& sprite = gSceneryTypes[d.type];
    const int w = static_cast<int>(sprite.w), h = static_cast<int>(sprite.h);
    const Level& level = *gCurrentLevel;
    int decorations = 0;
    for (int g = 0; g < level.sceneryGroupCount; ++g) decorations += level.sceneryGroups[g]->count;

    drawWithPointerAt(d.pointerX, d.pointerY);  // the one a press would take, framed
    EXPECT_EQ(overlayCalls("fillRectTinted", kFrameWhite), 4);
    EXPECT_EQ(overlayCalls("fillRectTinted", kOutlineRed), 0);
    // The frame grows with the pulse: g is 6 × gPulse truncated. Its top bar starts g + 2 left of
    // and above the sprite and is w + 2g + 4 wide. With gPulse at 0.5, g is 3 and the bar is 10
    // pixels wider than the sprite.
    const int g = static_cast<int>(6.0f * gPulse);
    bool topBar = false;
    for (const RecordedCall& call : runner.renderer().callsOf("fillRectTinted"))
        topBar |= call.depth == kOverlayDepth && call.args[0] == sceneryLeft(sprite, d.x) - g - 2 &&
                  call.args[1] == d.y - h - g - 2 && call.args[2] == w + 2 * g + 4;
    EXPECT_TRUE(topBar);

    gInput->heldKeys = HeldKey::Shift | HeldKey::Ctrl;  // every decoration outlined instead
    drawWithPointerAt(d.pointerX, d.pointerY);
    // Four red bars for each decoration counted over all groups, and no white frame.
    EXPECT_EQ(overlayCalls("fillRectTinted", kOutlineRed), 4 * decorations);
    EXPECT_EQ(overlayCalls("fillRectTinted", kFrameWhite), 0);
    gInput->heldKeys = 0;

    // A press and release on the decoration takes it up into the scenery tool, which then carries
    // a copy of that type.
    runner.pressAt(d.pointerX, d.pointerY);  // taken up: now the tool drops its copy
    runner.releaseAt(d.pointerX, d.pointerY);
    ASSERT_EQ(game().dragTool, &gSceneryTool);
    ASSERT_EQ(gSceneryTool.type, d.type);
    const int x = d.pointerX + 7, y = d.pointerY + 5;
    drawWithPointerAt(x, y);
    int ghosts = 0;
    for (const RecordedCall& call : runner.renderer().callsOf("drawSpriteTinted")) {
        // The ghost is found by its image and its left edge, half its width left of the pointer.
        if (call.texture != gSceneryImages[sprite.image] || call.args[0] != x - w / 2) continue;
        // The top is half the height above the pointer, with the halving done by a shift.
        const int top = y - (h >> 1);
        EXPECT_EQ(call.args[1], top);
        EXPECT_EQ(call.args[2], x - w / 2 + w);
        EXPECT_EQ(call.args[3], top + h);
        EXPECT_EQ(call.depth, 640 - (top + h)) << "sorted with the decorations by its bottom edge";
        ++ghosts;
    }
    EXPECT_EQ(ghosts, 1);
    // While a decoration is carried, no white frame is drawn.
    EXPECT_EQ(overlayCalls("fillRectTinted", kFrameWhite), 0);
}

TEST_F(PlacementOverlay, NothingIsShownOnceTheBoardIsNoLongerPlanned) {
    const Decoration d = editSceneryOfABuiltInLevel();
    ASSERT_GE(d.type, 0);
    drawWithPointerAt(d.pointerX, d.pointerY);
    ASSERT_EQ(overlayCalls("fillRectTinted", kFrameWhite), 4);

    // Running the level ends planning, so the overlay must vanish even though the pointer has not
    // moved.
    ASSERT_TRUE(runner.click(GuiName::RunButton));
    ASSERT_EQ(gGameState, GameState::Running);
    drawWithPointerAt(d.pointerX, d.pointerY);
    // Not a single call is left at the overlay depth.
    EXPECT_EQ(everythingInFront(), 0);
}

TEST_F(PlacementOverlay, TheTileToolsFrameTheirTileAndShowTheirItemCentredInIt) {
    startLevel(PlayContext::BankLevel, gUserBank1, 3, true);
    const struct {
        const char* name;
        EditorTool* tool;
        bool carPorts;
        int w, h;  // the ghost's box
    } cases[] = {{"road tile", &gRoadTileTool, false, 64, 48},
                 {"car-port", &gObjectTool, true, 64, 58},
                 {"spray-shop", &gObjectTool, false, 83, 55}};
    // The pointer is 40 right of and 10 below the corner of tile column 3, row 5.
    const int x = 3 * kTileUnits + 40, y = 5 * kTileScreenHeight + 10;
    for (const auto& c : cases) {
        game().dragTool = c.tool;
        // The object tool draws a car-port or a spray shop depending on this mode, and each gives
        // a differently sized ghost.
        gObjectTool.carPortMode = c.carPorts;
        gObjectTool.direction = Direction::East;
        drawWithPointerAt(x, y);
        const int g = static_cast<int>(6.0f * gPulse);
        bool framed = false;
        for (const RecordedCall& call : runner.renderer().callsOf("fillRectTinted"))
            framed |= call.depth == kOverlayDepth && call.args[0] == 3 * kTileUnits - g - 2 &&
                      call.args[1] == 5 * kTileScreenHeight - g - 2;
        EXPECT_TRUE(framed) << c.name;
        // Wherever the pointer is within the tile, the item shows where it will go.
        const int cx = 3 * kTileUnits + kTileUnits / 2, cy = 5 * kTileScreenHeight + kTileScreenHeight / 2;
        int inBox = 0;
        // Counts sprites from the tile sheet at the overlay depth that fall entirely inside the
        // case's box centred on the tile. Exactly one must, wherever the pointer is within the
        // tile.
        for (const RecordedCall& call : runner.renderer().callsOf("drawSprite"))
            inBox += call.texture == gTileSheet && call.depth == kOverlayDepth && call.args[0] >= cx - c.w / 2 &&
                     call.args[1] >= cy - c.h / 2 && call.args[2] <= cx - c.w / 2 + c.w &&
                     call.args[3] <= cy - c.h / 2 + c.h;
        EXPECT_EQ(inBox, 1) << c.name;
    }
}

TEST_F(PlacementOverlay, NothingOfTheToolIsDrawnOverADialog) {
    startLevel(PlayContext::BankLevel, gUserBank1, 3, true);
    game().dragTool = &gRoadTileTool;
    const int x = 3 * kTileUnits + 40, y = 5 * kTileScreenHeight + 10;  // under the dialog's middle
    drawWithPointerAt(x, y);
    ASSERT_EQ(overlayCalls("fillRectTinted", kFrameWhite), 4);

    ASSERT_TRUE(runner.click(GuiName::EditorPropertiesButton));
    // 600 ms of updates bring the properties dialog in over the tile under the pointer.
    runner.runFor(600);
    ASSERT_TRUE(runner.isAttached(GuiName::LevelPropertiesDialog));
    drawWithPointerAt(x, y);
    // With the dialog open, the frame and the ghost that were drawn a moment earlier are both
    // gone.
    EXPECT_EQ(overlayCalls("fillRectTinted", kFrameWhite), 0) << "the tile's frame";
    EXPECT_EQ(overlayCalls("drawSprite"), 0) << "the tool's ghost";
}
}  // namespace
