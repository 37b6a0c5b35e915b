// The tool panel's Left and Right turn a car-port anticlockwise and clockwise on the screen in
// both drive sides, and the car-port placed faces the way the tool showed.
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

INSTANTIATE_TEST_SUITE_P(DriveSides, EditorToolTurns, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "left" : "right"; });
}  // namespace
