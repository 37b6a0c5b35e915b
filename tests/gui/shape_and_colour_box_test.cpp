// Colour boxes and shapes: their geometry and how they follow the GUI opacity.
#include <cmath>

#include "gui/colour_box_element.h"
#include "gui/shape_element.h"
#include "gui_fixture.h"

using Shapes = GuiFixture;

TEST_F(Shapes, AColourBoxFillsItsRectWithItsAlphaScaledByTheOpacity) {
    GuiElement* panel = add(nullptr, Rect{10, 10, 100, 100});
    // The panel opacity of 128 halves the alpha 0xC0 to 0x60, and the rect is offset by the
    // panel's (10, 10) to (15, 16).
    add<ColourBoxElement>(panel, Rect{5, 6, 30, 40}, 0xC0123456u);
    panel->opacity = 128;
    gGuiRoot->update(16);
    gGuiRoot->draw(renderer);
    const RecordedCall c = renderer.callsOf("fillRectTinted").at(0);
    EXPECT_EQ(c.colours[0], 0x60123456u);
    EXPECT_EQ(c.args, (std::vector<float>{15, 16, 30, 40}));
}

TEST_F(Shapes, LinesAndRectangleOutlines) {
    struct Case {
        const char* name;
        uint8_t shape, flags;
        std::vector<std::vector<float>> lines;  // x1 y1 x2 y2 width
    };
    // The 50 by 30 rect at (10, 20) spans x 10 to 60 and y 20 to 50. By default a line runs from
    // the top right to the bottom left, and kShapeLineFromTopLeft turns it into the other
    // diagonal. The outline is four lines clockwise from the top-left corner, all with width 3.
    const Case cases[] = {
        {"rising diagonal", ShapeKind::Line, 0, {{60, 20, 10, 50, 3}}},
        {"falling diagonal", ShapeKind::Line, kShapeLineFromTopLeft, {{10, 20, 60, 50, 3}}},
        {"outline",
         ShapeKind::RectangleOutline,
         0,
         {{10, 20, 60, 20, 3}, {60, 20, 60, 50, 3}, {60, 50, 10, 50, 3}, {10, 50, 10, 20, 3}}},
        {"unknown shape", 9, 0, {}},
    };
    for (const Case& c : cases) {
        auto* shape = add<ShapeElement>(nullptr, Rect{10, 20, 50, 30}, c.shape, uint8_t{3}, c.flags, 0xFF00FF00u);
        gGuiRoot->update(16);
        // Calls recorded by the update or by earlier cases are dropped before the draw.
        renderer.clearCalls();
        gGuiRoot->draw(renderer);
        std::vector<std::vector<float>> lines;
        for (const RecordedCall& call : renderer.callsOf("drawLineWideCurrent")) lines.push_back(call.args);
        EXPECT_EQ(lines, c.lines) << c.name;
        // Even the unknown shape, which draws no lines, sets its colour first.
        EXPECT_EQ(renderer.callsOf("setColour").at(0).colours[0], 0xFF00FF00u) << c.name;
        gGuiRoot->removeChild(shape);
        delete shape;
    }
}

TEST_F(Shapes, AnEllipseIsAClosedRingOf32SegmentsInsideItsRect) {
    // With gGuiAlpha at 256, the alpha 0x80 is halved once, by the root opacity of 128, to 0x40.
    gGuiAlpha = 256;
    add<ShapeElement>(nullptr, Rect{0, 0, 100, 40}, ShapeKind::Ellipse, uint8_t{1}, uint8_t{0}, 0x80FFFFFFu);
    gGuiRoot->opacity = 128;
    gGuiRoot->update(16);
    gGuiRoot->draw(renderer);
    EXPECT_EQ(renderer.callsOf("setColour").at(0).colours[0], 0x40FFFFFFu);
    const auto segments = renderer.callsOf("drawLineWideCurrent");
    ASSERT_EQ(segments.size(), 32u);
    EXPECT_FLOAT_EQ(segments[0].args[0], 100.0f);  // starts at the right end of the long axis
    EXPECT_FLOAT_EQ(segments[0].args[1], 20.0f);
    // The modulo pairs the last segment with the first, which checks that the ring closes. Each
    // start point must satisfy the equation of the ellipse with centre (50, 20) and semi-axes 50
    // and 20.
    for (size_t k = 0; k < segments.size(); ++k) {
        const auto& a = segments[k].args;
        const auto& next = segments[(k + 1) % segments.size()].args;
        EXPECT_NEAR(a[2], next[0], 1e-3f);  // each segment ends where the next begins
        EXPECT_NEAR(a[3], next[1], 1e-3f);
        const float ex = (a[0] - 50.0f) / 50.0f, ey = (a[1] - 20.0f) / 20.0f;
        EXPECT_NEAR(ex * ex + ey * ey, 1.0f, 1e-4f);  // on the inscribed ellipse
    }
}
