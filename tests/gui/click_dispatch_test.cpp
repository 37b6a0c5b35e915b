// Hit tests and the click dispatch: which element's command a click fires, and where it goes.
#include <vector>

#include "action_fixture.h"

namespace {
// Refuses every click.
class ClickRefuser final : public GuiElement {
public:
    using GuiElement::GuiElement;
    bool acceptsClick() override { return false; }
};

class ClickDispatch : public GuiFixture {
protected:
    ClickDispatch() {
        runner.state = &log;
        button = add(nullptr, Rect{100, 100, 80, 40});
        button->commandId = 0x7010;
        icon = add(button, Rect{10, 10, 20, 20});  // no command of its own
    }
    int16_t clickAt(int x, int y) {
        const int p[2] = {x, y};
        return gGuiRoot->dispatchClick(p, &runner);
    }

    CommandRecorder log;
    ActionRunner runner;
    GuiElement* button;
    GuiElement* icon;
};
}  // namespace

TEST_F(ClickDispatch, AClickOnAChildWithoutACommandFiresTheButtonsCommandOnce) {
    EXPECT_EQ(clickAt(115, 115), 0x7010);
    EXPECT_EQ(log.codes, (std::vector<int>{0x7010}));
    EXPECT_EQ(button->pressTimer, 250);
    EXPECT_EQ(button->commandId, -1);  // keepCommand 0: it fires once
    EXPECT_EQ(clickAt(115, 115), -1);
    EXPECT_EQ(log.codes.size(), 1u);
}

TEST_F(ClickDispatch, AKeptCommandFiresOnEveryClick) {
    button->keepCommand = 1;
    EXPECT_EQ(clickAt(101, 101), 0x7010);
    EXPECT_EQ(clickAt(179, 139), 0x7010);
    EXPECT_EQ(log.codes.size(), 2u);
    EXPECT_EQ(clickAt(180, 139), -1);  // the right edge is outside
}

TEST_F(ClickDispatch, TheDeepestCommandedElementWins) {
    icon->commandId = 0x7020;
    EXPECT_EQ(clickAt(115, 115), 0x7020);
    EXPECT_EQ(button->commandId, 0x7010);
    EXPECT_EQ(clickAt(150, 135), 0x7010);  // beside the icon: the button
}

TEST_F(ClickDispatch, AnElementLyingOnTopOutsideTheButtonTakesTheClick) {
    add(nullptr, Rect{90, 90, 50, 50});  // a later sibling over part of the button, no command
    EXPECT_EQ(clickAt(115, 115), -1);
    EXPECT_TRUE(log.codes.empty());
    EXPECT_EQ(clickAt(160, 130), 0x7010);  // where the cover does not reach
}

TEST_F(ClickDispatch, HiddenDisabledAndNoHitTestElementsTakeNoClickAndHideNothing) {
    struct Case {
        const char* name;
        uint32_t coverFlags;
        uint32_t buttonFlags;
        int16_t fired;
    };
    const uint32_t normal = ElementFlag::Visible | ElementFlag::Enabled;
    const Case cases[] = {
        {"hidden button", normal, ElementFlag::Enabled, -1},
        {"disabled button", normal, ElementFlag::Visible, -1},
        {"button without hit test", normal, normal | ElementFlag::NoHitTest, -1},
        {"hidden cover", ElementFlag::Enabled, normal, 0x7010},
        {"disabled cover", ElementFlag::Visible, normal, 0x7010},
        {"cover without hit test", normal | ElementFlag::NoHitTest, normal, 0x7010},
    };
    GuiElement* cover = add(nullptr, Rect{0, 0, 640, 480});
    button->keepCommand = 1;
    for (const Case& c : cases) {
        cover->flags = c.coverFlags;
        button->flags = c.buttonFlags;
        EXPECT_EQ(clickAt(150, 130), c.fired) << c.name;
    }
}

TEST_F(ClickDispatch, AnElementThatRefusesClicksFiresNothing) {
    auto* refuser = add<ClickRefuser>(nullptr, Rect{300, 300, 10, 10});
    refuser->commandId = 0x7030;
    EXPECT_EQ(clickAt(305, 305), -1);
    EXPECT_EQ(refuser->commandId, 0x7030);
    EXPECT_EQ(refuser->pressTimer, 0);
}

TEST_F(ClickDispatch, CommandsFromTheFirstStateCodeOnGoToTheStateAndBelowItToTheActionLists) {
    button->commandId = 0x7000;
    EXPECT_EQ(clickAt(150, 130), 0x7000);
    EXPECT_EQ(log.codes, (std::vector<int>{0x7000}));
    button->commandId = 0x6FFF;  // an action list: with none loaded, nothing runs
    EXPECT_EQ(clickAt(150, 130), 0x6FFF);
    button->commandId = 0;
    EXPECT_EQ(clickAt(150, 130), 0);
    EXPECT_EQ(log.codes.size(), 1u);
}

TEST_F(ClickDispatch, IntegerHitTestsTruncateTheOffsetsTowardZero) {
    GuiElement* panel = add(nullptr, Rect{10.7f, 20.9f, 100, 100});
    GuiElement* child = add(panel, Rect{0, 0, 5, 5});
    // The int tests see the child at (10, 20), past its edge at (15, 25); the float test
    // sees it at (10.7, 20.9), so the same point is still inside.
    const int p[2] = {15, 25};
    EXPECT_EQ(gGuiRoot->elementAt(p), panel);
    const float pf[2] = {15.0f, 25.0f};
    EXPECT_EQ(gGuiRoot->elementAtF(pf), child);
    const int q[2] = {14, 24};
    EXPECT_EQ(gGuiRoot->elementAt(q), child);
}
