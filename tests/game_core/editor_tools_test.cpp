// The editor tools' tables: stepping and turning road tiles, the object tool's turns and the
// road its icon shows, the scenery groups' walk and wrap, the icon fit and the road icon's mirroring.
#include <gtest/gtest.h>

#include "game/data/game_data.h"
#include "game/editor/editor_tool.h"
#include "model/board.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/spray_shop.h"
#include "render/pixel_texture.h"
#include "render/recording/recording_renderer.h"

namespace {
// One table row: a starting tile code, the step taken through a pointer to a RoadTileTool member,
// and the code expected after it.
struct RoadStep {
    const char* name;
    uint8_t from;
    void (RoadTileTool::*step)();
    uint8_t to;
};
}  // namespace

TEST(EditorTools, RoadTilesStepThroughTheirFamiliesAndTurnWithinThem) {
    const RoadStep cases[] = {
        {"next after 17 is the straight road", 17, &RoadTileTool::nextVariant, 1},
        {"before the straight road comes 20", 1, &RoadTileTool::previousVariant, 20},
        {"a T-junction turned forward", 7, &RoadTileTool::rotateForward, 10},
        {"a T-junction turned back", 7, &RoadTileTool::rotateBack, 8},
        {"the crossroads does not turn", 11, &RoadTileTool::rotateForward, 11},
        {"nor does 16", 16, &RoadTileTool::rotateBack, 16},
        {"a code beyond the tables steps like the unused ones", 200, &RoadTileTool::nextVariant, 0},
    };
    for (const RoadStep& c : cases) {
        RoadTileTool tool;
        tool.code = c.from;
        (tool.*c.step)();
        EXPECT_EQ(tool.code, c.to) << c.name;
    }
    RoadTileTool tool;
    // Every code from 1 to 20 returns to itself after a turn forward and back, so each turn is
    // undone by its opposite.
    for (int code = 1; code <= 20; ++code) {  // turning back undoes turning forward
        tool.code = static_cast<uint8_t>(code);
        tool.rotateForward();
        tool.rotateBack();
        EXPECT_EQ(tool.code, code);
    }
    // Codes 0, 11, 16 and 21 offer variants but no rotation, while a T-junction such as 7 offers
    // both.
    for (uint8_t code : {0, 11, 16, 21}) {
        tool.code = code;
        EXPECT_EQ(tool.capabilities(), ToolCapability::Variants) << int(code);
    }
    tool.code = 7;
    EXPECT_EQ(tool.capabilities(), ToolCapability::Variants | ToolCapability::Rotation);
}

TEST(EditorTools, ObjectsTurnByQuartersAndSprayShopsBetweenTwoWays) {
    ObjectTool tool;
    // Turning back from the new tool's facing gives South, and the car-port template turns with
    // the tool.
    tool.rotateBack();
    EXPECT_EQ(tool.direction, Direction::South);
    EXPECT_EQ(tool.carPortTemplate.direction, Direction::South);
    tool.rotateForward();
    // Two quarter turns forward from South reach North.
    tool.rotateForward();
    EXPECT_EQ(tool.direction, Direction::North);
    // The next variant leaves car-port mode, so the turns below are a spray-shop's.
    tool.nextVariant();
    ASSERT_FALSE(tool.carPortMode);
    // A spray-shop turned forward always ends facing West or North: South and North give West,
    // while West and East give North.
    for (auto [from, to] : {std::pair{Direction::South, Direction::West}, {Direction::West, Direction::North},
                            {Direction::East, Direction::North}, {Direction::North, Direction::West}}) {
        tool.direction = static_cast<uint8_t>(from);
        tool.rotateForward();
        EXPECT_EQ(tool.direction, to) << from;
    }
}

TEST(EditorTools, SceneryGroupsStopAtTheirEndsAndItemsWrap) {
    SceneryTool tool;
    EXPECT_EQ(tool.group, 0);
    // Group 0 is the first, so stepping back returns false.
    EXPECT_FALSE(tool.previousGroup());
    tool.previousVariant();  // from the first item to the last
    EXPECT_EQ(tool.type, 6);
    tool.nextVariant();
    EXPECT_EQ(tool.type, 0);
    tool.selectGroup(12);
    // Group 12 is the last, since stepping forward from it fails and leaves the group unchanged.
    EXPECT_FALSE(tool.nextGroup());
    EXPECT_EQ(tool.group, 12);
    // Selecting a type finds its group and its place in that group: 123 is item 7 of group 8, and
    // 126 is item 5 of group 12.
    tool.selectType(123);
    EXPECT_EQ(tool.group, 8);
    EXPECT_EQ(tool.itemIndex, 7);
    tool.selectType(126);
    EXPECT_EQ(tool.group, 12);
    EXPECT_EQ(tool.itemIndex, 5);
    tool.selectType(500);  // in no group: the selection stays
    EXPECT_EQ(tool.type, 126);
}

TEST(EditorTools, IconsFitTheirBox) {
    const Rect wide = fitRectKeepAspect(Rect{10, 20, 40, 40}, 64, 48);
    EXPECT_EQ(wide.w, 40);
    EXPECT_EQ(wide.h, 25);
    EXPECT_EQ(wide.x, 10);
    // Centred vertically: 20 + (40 − 25) / 2 = 27.5, with x kept at the box's left edge.
    EXPECT_EQ(wide.y, 27.5f);
    const Rect tall = fitRectKeepAspect(Rect{0, 0, 40, 40}, 16, 80);  // width 40 / 80 x 0.2 x 16
    EXPECT_EQ(tall.h, 40);
    EXPECT_EQ(tall.w, 4);
    // An icon already smaller than its box keeps its own size.
    const Rect small = fitRectKeepAspect(Rect{0, 0, 40, 40}, 20, 10);
    EXPECT_EQ(small.w, 20);
    EXPECT_EQ(small.h, 10);
}

TEST(EditorTools, TheRoadIconIsMirroredInRightHandTrafficWithinItsOwnCellOnEveryRenderer) {
    PixelTexture sheet;
    gTileSheet = &sheet;
    RoadTileTool tool;
    tool.code = 2;  // the second cell of the first row: x 64..128
    const struct {
        bool left;
        RendererKind kind;
        float u1, u2;
    } cases[] = {
        {true, RendererKind::OpenGL, 64, 128},
        {true, RendererKind::Direct3D, 64, 128},
        {false, RendererKind::OpenGL, 128, 64},
        {false, RendererKind::Direct3D, 128, 64},
    };
    for (const auto& c : cases) {
        // Right-hand traffic swaps u1 and u2 within the same cell rather than moving to another
        // cell, on both renderer kinds.
        gDriveOnLeft = c.left;
        RecordingRenderer r(640, 480, c.kind);
        tool.draw(r, Rect{0, 0, 64, 48});
        const auto sprites = r.callsOf("drawSprite");
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_EQ(sprites[0].args[4], c.u1) << c.left << int(c.kind);
        EXPECT_EQ(sprites[0].args[6], c.u2) << c.left << int(c.kind);
    }
    // Restores the globals the test changed: left-hand traffic and no tile sheet.
    gDriveOnLeft = 1;
    gTileSheet = nullptr;
}

TEST(EditorTools, TheObjectIconShowsTheRoadTheObjectLays) {
    PixelTexture sheet;
    gTileSheet = &sheet;
    for (bool carPorts : {true, false})
        for (int d = 0; d < 4; ++d) {
            Level level;
            if (carPorts) {
                auto* port = new CarPort;
                port->direction = uint8_t(d);
                port->tileX = port->tileY = 0;
                level.addCarPort(port);
            } else {
                auto* shop = new SprayShop;
                shop->direction = uint8_t(d);
                shop->tileX = shop->tileY = 0;
                level.addSprayShop(shop);
            }
            // Adding the object lays a road tile at tile 0, and the icon must draw that tile.
            const int laid = level.tiles[0];
            ObjectTool tool;
            tool.carPortMode = carPorts;
            tool.direction = uint8_t(d);
            RecordingRenderer r(640, 480, RendererKind::OpenGL);
            tool.draw(r, Rect{0, 0, 64, 48});
            const auto sprites = r.callsOf("drawSprite");
            ASSERT_FALSE(sprites.empty());
            // Cells are 64 by 48, four to a row, with code 1 at the top left. For example, laid 7
            // gives index 6, column 2 and row 1, so u 128 and v 48.
            EXPECT_EQ(sprites[0].args[4], float(64 * ((laid - 1) & 3))) << carPorts << " facing " << d;
            EXPECT_EQ(sprites[0].args[5], float(48 * ((laid - 1) >> 2))) << carPorts << " facing " << d;
        }
    gTileSheet = nullptr;
}
