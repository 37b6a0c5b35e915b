// The layout of the built interface's texts as a player sees them: within each tree no text's ink
// leaves its box or lies on another text, for the pictures of either drive side, and the texts
// the game writes in at run time fit their boxes too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../gui/gui_fixture.h"
#include "built_interface.h"
#include "game/widgets/widget_helpers.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "text_ink.h"

namespace {
// The bubbles' pictures that come in pairs, one for each drive side (left first).
constexpr int kPicturePairs[][2] = {{2105, 2141}, {2017, 2022}, {2317, 2352}, {2652, 2661}};

struct PlacedText {
    TextElement* text;
    Box ink;  // on the screen, with the tree at its own place
    std::vector<const GuiElement*> path;  // from the tree down to the text
};

// Two texts under elements that stand in the very same place are alternatives that the game
// shows one at a time (the pages of a dialog, the buttons of the message box).
bool alternatives(const PlacedText& a, const PlacedText& b) {
    size_t i = 0;
    while (i < a.path.size() && i < b.path.size() && a.path[i] == b.path[i]) ++i;
    if (i == a.path.size() || i == b.path.size()) return false;
    const Rect& ra = a.path[i]->rect;
    const Rect& rb = b.path[i]->rect;
    return ra.x == rb.x && ra.y == rb.y && ra.w == rb.w && ra.h == rb.h;
}

bool drawsText(const GuiElement& e) {
    if (e.typeCode() != GuiElementType::Text && e.typeCode() != GuiElementType::WobbleText) return false;
    const auto& t = static_cast<const TextElement&>(e);
    return t.font && t.text && t.text[0];
}

std::string describe(const TextElement& t, int tree) {
    return "\"" + std::string(t.text) + "\" (element " + std::to_string(t.lookupId) + " in tree " + std::to_string(tree) + ")";
}

// The texts of a tree with their ink in screen terms, leaving out what is hidden for the side
// being looked at.
void collect(GuiElement& e, float x, float y, const std::vector<const GuiElement*>& away,
             std::vector<const GuiElement*>* path, std::vector<PlacedText>* out) {
    for (const GuiElement* a : away)
        if (a == &e) return;
    path->push_back(&e);
    if (drawsText(e)) {
        auto& t = static_cast<TextElement&>(e);
        if (t.textFlags & TextFlag::FitScale) t.setText(std::string(t.text).c_str(), true);
        const Box ink = inkOf(t);
        out->push_back({&t, {x + ink.x0, y + ink.y0, x + ink.x1, y + ink.y1}, *path});
    }
    for (GuiElement* c = e.firstChild; c; c = c->nextSibling) collect(*c, x + e.rect.x, y + e.rect.y, away, path, out);
    path->pop_back();
}

// Inside its box: to the pixel from top to bottom; a glyph's soft edge may reach one pixel
// past the sides.
bool insideBox(const TextElement& t) {
    constexpr float kSoftEdge = 1.0f;
    const Box own = boxOf(t), ink = inkOf(t);
    return own.contains(Box{ink.x0 + kSoftEdge, ink.y0, ink.x1 - kSoftEdge, ink.y1});
}

// Each text inside its own box and clear of every other text of its tree.
void checkTree(GuiElement& root, int tree, const std::vector<const GuiElement*>& away, const char* side) {
    std::vector<PlacedText> texts;
    std::vector<const GuiElement*> path;
    collect(root, 0, 0, away, &path, &texts);
    for (size_t i = 0; i < texts.size(); ++i) {
        const TextElement& t = *texts[i].text;
        const Box own = boxOf(t), ink = inkOf(t);
        EXPECT_TRUE(insideBox(t)) << describe(t, tree) << " runs out of its " << own.x1 - own.x0 << " x "
                                       << own.y1 - own.y0 << " box (" << side << "): its ink is " << ink.x0 - own.x0
                                       << ", " << ink.y0 - own.y0 << " to " << ink.x1 - own.x0 << ", " << ink.y1 - own.y0;
        for (size_t j = i + 1; j < texts.size(); ++j)
            EXPECT_FALSE(texts[i].ink.overlaps(texts[j].ink) && !alternatives(texts[i], texts[j]))
                << describe(t, tree) << " lies on " << describe(*texts[j].text, tree) << " (" << side << ")";
    }
}

class TextLayout : public GuiFixture {
protected:
    BuiltInterfaceHolders holders;
};

TEST_F(TextLayout, NoTextOfATreeLeavesItsBoxOrLiesOnAnotherOnEitherDriveSide) {
    ASSERT_NE(gGuiResources, nullptr);
    for (int side = 0; side < 2; ++side) {
        std::vector<const GuiElement*> away;
        for (const auto& pair : kPicturePairs) {
            const GuiElement* other = findGuiElement(pair[1 - side]);
            ASSERT_NE(other, nullptr) << pair[1 - side];
            away.push_back(other);
        }
        const auto& trees = gGuiResources->elementTrees.items;
        for (size_t i = 0; i < trees.size(); ++i)
            if (trees[i]) checkTree(*trees[i], int(i), away, side == 0 ? "cars keep left" : "cars keep right");
    }
}

// The notices the game writes: the longest of each kind still fits its box.
TEST_F(TextLayout, TheTextsWrittenAtRunTimeFitTheirBoxes) {
    struct Case {
        int element;
        const char* text;
    };
    const Case cases[] = {
        {1089, "Complete every level of Frostfield Crescent to open this bank."},
        {1089, "Complete 12 more banks, from Frostfield Crescent on, to open this one."},
        {1089, "Complete 2 more levels before it, from Haywain Lane No. 3 on, to play this one."},
        {388, "59 minutes 59 seconds"},
        {2544, "Frostfield Crescent"},
        {2545, "Seems like you are getting the hang of this!"},
        {2545, "A lesser mind would have given up by now!"},
    };
    for (const Case& c : cases) {
        auto* t = dynamic_cast<TextElement*>(findGuiElement(c.element));
        ASSERT_NE(t, nullptr) << c.element;
        t->setText(c.text, true);
        const Box ink = inkOf(*t);
        EXPECT_TRUE(insideBox(*t)) << describe(*t, -1) << " needs " << ink.x1 - ink.x0 << " x " << ink.y1 - ink.y0;
        EXPECT_GE(t->scale, 0.7f) << describe(*t, -1) << " is shrunk to fit";
    }
}
}  // namespace
