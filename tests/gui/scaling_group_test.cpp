// Scaling groups: the subtree scaled about an anchor, following the group's movement.
#include "gui/scaling_group_element.h"
#include "gui_fixture.h"

using ScalingGroups = GuiFixture;

TEST_F(ScalingGroups, TheGroupGrowsAboutItsAnchorAndScalesItsSubtree) {
    struct Case {
        const char* name;
        int anchor;
        float drawnX, drawnY;
    };
    const Case cases[] = {
        {"centre", 0, 90, 195},
        {"right, bottom", ScalingAnchor::KeepRight | ScalingAnchor::KeepBottom, 80, 190},
        {"left, top", 1 | 4, 100, 200},
        {"left, top (3 and 12)", 3 | 12, 100, 200},
    };
    // A 100 by 50 group at (100, 200) scaled by 1.2 becomes 120 by 60. The anchor decides where
    // the extra 20 and 10 units go: centre draws at (100 - 10, 200 - 5) = (90, 195), right and
    // bottom at (80, 190), left and top at (100, 200). With both bits of each pair set, 3 | 12
    // expects the same placement as 1 | 4.
    for (const Case& c : cases) {
        auto* group = add<ScalingGroupElement>(nullptr, Rect{100, 200, 100, 50});
        GuiElement* button = add(group, Rect{10, 5, 40, 20});
        GuiElement* icon = add(button, Rect{2, 2, 10, 10});
        group->groupScale = 1.2f;
        group->anchorFlags = c.anchor;
        gGuiRoot->update(16);
        gGuiRoot->update(16);  // a second pass changes nothing

        // The width stays 120, not 144. The second update scales from the captured size, not from
        // the rect the first pass already scaled.
        EXPECT_FLOAT_EQ(group->rect.w, 120.0f) << c.name;
        EXPECT_FLOAT_EQ(group->rect.h, 60.0f) << c.name;
        EXPECT_EQ(group->rect.x, 100.0f) << c.name;  // restored after the pass
        EXPECT_FLOAT_EQ(group->absoluteX, c.drawnX) << c.name;
        EXPECT_FLOAT_EQ(group->absoluteY, c.drawnY) << c.name;
        // Children are scaled in their own coordinates: the button's x of 10 and width of 40
        // become 12 and 48. The icon's height of 10 becomes 12 and its x of 2 becomes 2.4,
        // measured from the group's drawn origin.
        EXPECT_FLOAT_EQ(button->rect.x, 12.0f) << c.name;
        EXPECT_FLOAT_EQ(button->rect.w, 48.0f) << c.name;
        EXPECT_FLOAT_EQ(icon->rect.h, 12.0f) << c.name;
        EXPECT_FLOAT_EQ(icon->absoluteX, c.drawnX + 12.0f + 2.4f) << c.name;
        // Removing the group from the root before deleting it gives the next case an empty tree.
        gGuiRoot->removeChild(group);
        delete group;
    }
}

TEST_F(ScalingGroups, HitTestsUseTheRestoredPositionAndTheScaledSize) {
    auto* group = add<ScalingGroupElement>(nullptr, Rect{100, 200, 100, 50});
    GuiElement* child = add(group, Rect{0, 0, 10, 10});
    group->groupScale = 1.2f;
    gGuiRoot->update(16);
    EXPECT_FLOAT_EQ(child->absoluteX, 90.0f);  // drawn here ...
    const int drawnAt[2] = {91, 196};
    const int hitAt[2] = {101, 201};  // ... hit 10 units to the right (and 5 down)
    // Hits use the kept position (100, 200) with the child's scaled 12 by 12 size. So (91, 196),
    // where the child is drawn, misses, and (101, 201) lands.
    EXPECT_NE(gGuiRoot->elementAt(drawnAt), child);
    EXPECT_EQ(gGuiRoot->elementAt(hitAt), child);
}

TEST_F(ScalingGroups, TheGroupFollowsMovementAndChangesOfScale) {
    auto* group = add<ScalingGroupElement>(nullptr, Rect{100, 200, 100, 50});
    gGuiRoot->update(16);
    group->rect.x = 130;  // moved by a transition
    // The width becomes 200, doubled from the captured 100, and the anchor offset is taken from
    // the moved x.
    group->groupScale = 2.0f;
    gGuiRoot->update(16);
    EXPECT_FLOAT_EQ(group->absoluteX, 80.0f);  // 130 - (200 - 100) / 2
    // 175 = 200 - (100 - 50) / 2.
    EXPECT_FLOAT_EQ(group->absoluteY, 175.0f);
    EXPECT_EQ(group->rect.x, 130.0f);
}

TEST_F(ScalingGroups, ElementsAddedAfterTheCaptureKeepTheirOwnRects) {
    auto* group = add<ScalingGroupElement>(nullptr, Rect{0, 0, 100, 50});
    GuiElement* before = add(group, Rect{10, 10, 10, 10});
    group->groupScale = 2.0f;
    gGuiRoot->update(16);
    GuiElement* after = add(group, Rect{1, 1, 5, 5});
    gGuiRoot->update(16);
    // Only children present at the first capture are scaled: before's x of 10 doubles to 20, while
    // after, added later, keeps its width of 5.
    EXPECT_FLOAT_EQ(before->rect.x, 20.0f);
    EXPECT_FLOAT_EQ(after->rect.w, 5.0f);
}

TEST_F(ScalingGroups, ACopyCarriesScaleAndAnchorAndStartsUncaptured) {
    auto* group = add<ScalingGroupElement>(nullptr, Rect{0, 0, 100, 50});
    group->groupScale = 1.5f;
    group->anchorFlags = 8;
    gGuiRoot->update(16);
    // The copy takes the scale and anchor but not the captured state, and its rect is the 150-wide
    // one the original had after its update.
    auto* copy = static_cast<ScalingGroupElement*>(group->clone());
    EXPECT_EQ(copy->typeCode(), GuiElementType::ScalingGroup);
    EXPECT_EQ(copy->groupScale, 1.5f);
    EXPECT_EQ(copy->anchorFlags, 8);
    EXPECT_FALSE(copy->captured);
    EXPECT_FLOAT_EQ(copy->rect.w, 150.0f);  // the copy's rect is the scaled one it was made from
    delete copy;
}
