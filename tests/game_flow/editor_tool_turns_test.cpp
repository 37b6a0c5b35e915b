// The tool panel's Left and Right turn a car-port anticlockwise and clockwise on the screen in
// both drive sides, and the car-port placed faces the way the tool showed; the keys of the same
// names turn every tool as the buttons do.
#include <string>
#include <vector>

#include "editor_mouse_fixture.h"
#include "game/editor/editor_tool.h"
#include "model/car_port.h"
#include "model/level.h"

namespace {
class EditorToolTurns : public EditorMouseFixture {
protected:
    void SetUp() override {
        startGame();
        ASSERT_NO_FATAL_FAILURE(openEditorScreen());
        clickSlot(0);
        ASSERT_NO_FATAL_FAILURE(editSelectedLevel());
    }
};

TEST_P(EditorToolTurns, LeftAndRightTurnACarPortAnticlockwiseAndClockwiseOnTheScreen) {
    constexpr int kLeft = GuiName::ToolTurnForwardButton, kRight = GuiName::ToolTurnBackButton;
    struct Case {
        std::vector<int> presses;
        int facing;  // on the screen, from a tool facing east
    };
    const Case cases[] = {
        {{kRight}, Direction::South},
        {{kRight, kRight}, Direction::West},
        {{kLeft}, Direction::North},
        {{kLeft, kLeft, kLeft}, Direction::South},
        {{kRight, kLeft}, Direction::East},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.presses));
        ASSERT_TRUE(click(GuiName::ToolChooseCarPortButton, 200));
        ASSERT_TRUE(clickUntil(kRight, [] { return gObjectTool.direction == Direction::East; }));
        for (int button : c.presses) ASSERT_TRUE(click(button, 100));
        EXPECT_EQ(gObjectTool.direction, c.facing);
        const int placed = gCurrentLevel->carPortCount;
        clickTile(3, row);
        row += 2;
        ASSERT_EQ(gCurrentLevel->carPortCount, placed + 1);
        EXPECT_EQ(gCurrentLevel->carPorts[placed]->direction, c.facing) << "the car-port placed faces elsewhere";
    }
}

// The Left and Right keys turn every tool, in every item it has, as the buttons of the same
// name do, and leave an item the buttons cannot turn as it is.
TEST_P(EditorToolTurns, TheLeftAndRightKeysTurnEveryToolAsTheButtonsOfTheSameName) {
    struct Turned {
        int roadCode, direction;
        bool flip;
        bool operator==(const Turned&) const = default;
    };
    const auto now = [] { return Turned{gRoadTileTool.code, gObjectTool.direction, gSceneryTool.flip}; };
    const auto restore = [](const Turned& t) {
        gRoadTileTool.code = static_cast<uint8_t>(t.roadCode);
        gObjectTool.direction = static_cast<uint8_t>(t.direction);
        gSceneryTool.flip = t.flip;
    };
    const struct {
        const char* name;
        int button;
        unsigned key;
    } turns[] = {{"Left", GuiName::ToolTurnForwardButton, kVkLeft}, {"Right", GuiName::ToolTurnBackButton, kVkRight}};
    const struct {
        const char* name;
        int chooser, items;  // items: how many the variant button steps through
    } tools[] = {
        {"road", GuiName::ToolChooseRoadButton, 8},
        {"car-port", GuiName::ToolChooseCarPortButton, 1},
        {"spray-shop", GuiName::ToolChooseSprayShopButton, 1},
        {"scenery", GuiName::ToolChooseSceneryButton, 6},
    };
    int turned = 0, kept = 0;
    for (const auto& tool : tools) {
        ASSERT_TRUE(click(tool.chooser, 200)) << tool.name;
        for (int item = 0; item < tool.items; ++item) {
            if (item > 0) ASSERT_TRUE(click(GuiName::ToolVariantNextButton, 100));
            for (const auto& turn : turns) {
                SCOPED_TRACE(std::string(tool.name) + " item " + std::to_string(item) + ", " + turn.name);
                const Turned before = now();
                ASSERT_TRUE(click(turn.button, 100));
                const Turned byButton = now();
                restore(before);
                runner->typeKey(turn.key);
                runner->runFor(100);
                EXPECT_EQ(now(), byButton) << "the key turned it otherwise than the button";
                (byButton == before ? kept : turned) += 1;
            }
        }
    }
    EXPECT_GT(turned, 8) << "the turns changed nothing to compare";
    EXPECT_GT(kept, 0) << "no item that cannot turn was tried";
}

INSTANTIATE_TEST_SUITE_P(DriveSides, EditorToolTurns, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "left" : "right"; });
}  // namespace
