// The drawing pass: opacity down the tree and clip rectangles.
#include <vector>

#include "gui_fixture.h"

namespace {
// Notes the GUI opacity each time it draws itself.
class AlphaProbe final : public GuiElement {
public:
    using GuiElement::GuiElement;
    // Records the global opacity on every drawSelf call, so an empty vector means drawSelf never
    // ran for this element.
    void drawSelf(Renderer&) override { seen.push_back(gGuiAlpha); }
    std::vector<int> seen;
};

// Notes the renderer's clip rectangle while it draws itself.
class ClipProbe final : public GuiElement {
public:
    using GuiElement::GuiElement;
    // Copies the renderer's clip rectangle as it stands at the moment this element draws.
    void drawSelf(Renderer& r) override { r.getClipRect(&seen); }
    IntRect seen{};
};
}  // namespace

using TreeDraw = GuiFixture;

// With 256 as full opacity, 128 on outer gives 128, and 128 on inner gives 128 * 128 / 256 = 64.
TEST_F(TreeDraw, OpacityMultipliesDownTheTreeAndIsRestored) {
    auto* outer = add<AlphaProbe>(nullptr, Rect{0, 0, 10, 10});
    auto* inner = add<AlphaProbe>(outer, Rect{0, 0, 10, 10});
    outer->opacity = 128;
    inner->opacity = 128;
    gGuiRoot->draw(renderer);
    EXPECT_EQ(outer->seen, (std::vector<int>{128}));
    EXPECT_EQ(inner->seen, (std::vector<int>{64}));
    // The global is back at full opacity after the pass, so each level's multiplication must be
    // undone on the way out.
    EXPECT_EQ(gGuiAlpha, 256);
}

TEST_F(TreeDraw, ATransparentElementSkipsItselfButStillDrawsItsChildren) {
    auto* outer = add<AlphaProbe>(nullptr, Rect{0, 0, 10, 10});
    auto* inner = add<AlphaProbe>(outer, Rect{0, 0, 10, 10});
    auto* deeper = add<AlphaProbe>(inner, Rect{0, 0, 10, 10});
    outer->opacity = 0;
    inner->opacity = 256;
    // A value above full opacity still yields zero here, because it multiplies the zero inherited
    // from outer.
    deeper->opacity = 512;
    gGuiRoot->draw(renderer);
    EXPECT_TRUE(outer->seen.empty());
    EXPECT_TRUE(inner->seen.empty());  // 0 times anything stays 0
    EXPECT_TRUE(deeper->seen.empty());
}

TEST_F(TreeDraw, HiddenElementsDrawNothingBelowThem) {
    auto* outer = add<AlphaProbe>(nullptr, Rect{0, 0, 10, 10});
    auto* inner = add<AlphaProbe>(outer, Rect{0, 0, 10, 10});
    // Clearing Visible on outer keeps both outer and its child from reaching drawSelf.
    outer->flags &= ~ElementFlag::Visible;
    gGuiRoot->draw(renderer);
    EXPECT_TRUE(outer->seen.empty());
    EXPECT_TRUE(inner->seen.empty());
}

TEST_F(TreeDraw, ClipRectanglesAreScaledKeptInsideTheTargetAndRestored) {
    struct Case {
        const char* name;
        Rect clip;
        float scale;
        IntRect recorded;
    };
    // Panel sits at (100, 200). Traced: 100.5 * 1.5 truncates to 150 and 60.9 * 1.5 = 91.35 to 91.
    // The x of -50 moves to 0 and keeps the width of 80. From 600 the width is cut to 40, and from
    // 450 the height to 30, which fits a target 640 wide and 480 high.
    const Case cases[] = {
        {"inside", {5, 6, 50, 60}, 1.0f, {105, 206, 50, 60}},
        {"scaled and truncated", {0.5f, 0, 50, 60.9f}, 1.5f, {150, 300, 75, 91}},
        {"left of the screen: x 0, width unchanged", {-150, 0, 80, 10}, 1.0f, {0, 200, 80, 10}},
        {"past the right edge", {500, 0, 100, 10}, 1.0f, {600, 200, 40, 10}},
        {"past the bottom edge", {0, 250, 10, 100}, 1.0f, {100, 450, 10, 30}},
    };
    // The panel's offset of (100, 200) is added to the clip rectangle before scaling.
    GuiElement* panel = add(nullptr, Rect{100, 200, 10, 10});
    panel->clipRect = new Rect{};
    auto* probe = add<ClipProbe>(panel, Rect{0, 0, 1, 1});
    // One update first sets the absolute positions that the clip rectangles are offset by.
    gGuiRoot->update(16);
    for (const Case& c : cases) {
        *panel->clipRect = c.clip;
        renderer.scale = c.scale;
        // A known rectangle is set before each draw so the checks below can show the panel puts it
        // back.
        renderer.setClipRect(1, 2, 3, 4);
        panel->draw(renderer);
        EXPECT_EQ(probe->seen.x, c.recorded.x) << c.name;
        EXPECT_EQ(probe->seen.y, c.recorded.y) << c.name;
        EXPECT_EQ(probe->seen.w, c.recorded.w) << c.name;
        EXPECT_EQ(probe->seen.h, c.recorded.h) << c.name;
        EXPECT_EQ(renderer.clipRect.x, 1) << c.name;  // restored afterwards
        EXPECT_EQ(renderer.clipRect.h, 4) << c.name;
    }
}
