// Every text of the built interface, laid out with the game's own fonts in its element: it
// stays inside its box and off the elements beside it; and the news scrolls clear of its title.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../gui/gui_fixture.h"
#include "built_interface.h"
#include "gui/resource_set.h"
#include "game/gui_names.h"
#include "game/widgets/ticker_element.h"
#include "game/widgets/widget_helpers.h"
#include "gui/text_element.h"

namespace {
struct Box {
    float x0, y0, x1, y1;
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool contains(const Box& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
};
Box boxOf(const GuiElement& e) { return {e.rect.x, e.rect.y, e.rect.x + e.rect.w, e.rect.y + e.rect.h}; }

// The pixels the glyphs cover, in the parent's coordinates, placed as the element and the
// font's box drawing place them.
Box inkOf(const TextElement& t) {
    const BitmapFont& font = *t.font;
    const float w = t.rect.w, h = t.rect.h, s = t.scale;
    font.wrapLines(t.text, s, (t.textFlags & TextFlag::Wrap) ? w : 0.0f);
    const float height = s * float(font.lineHeight * gTextLineCount);
    float top = 0;
    if ((t.textFlags & TextFlag::AlignVerticalMask) == TextFlag::AlignMiddle) top = (h - height) * 0.5f;
    else if ((t.textFlags & TextFlag::AlignVerticalMask) == TextFlag::AlignBottom) top = h - height;
    const Glyph* first = font.glyphFor(static_cast<unsigned char>(t.text[0]));
    const float start = first ? -first->xOffset * s : 0.0f;
    Box ink{1e9f, 1e9f, -1e9f, -1e9f};
    for (int l = 0; l < gTextLineCount; ++l) {
        const TextLine& line = gTextLines[l];
        float x = start - s * line.xOffset;
        if ((t.textFlags & TextFlag::AlignHorizontalMask) == TextFlag::AlignCentre) x += (w - line.width) * 0.5f;
        else if ((t.textFlags & TextFlag::AlignHorizontalMask) == TextFlag::AlignRight) x += w - line.width;
        const float y = top + s * float(font.lineHeight * l);
        for (int i = int(line.first); i < int(line.end); ++i) {
            const Glyph* g = font.glyphFor(static_cast<unsigned char>(t.text[i]));
            if (!g) continue;
            if (g->width && g->height) {
                ink.x0 = std::min(ink.x0, x + g->xOffset * s);
                ink.x1 = std::max(ink.x1, x + (g->xOffset + g->width) * s);
                ink.y0 = std::min(ink.y0, y + g->yOffset * s);
                ink.y1 = std::max(ink.y1, y + (g->yOffset + g->height) * s);
            }
            x += g->advance * s;
        }
    }
    return {t.rect.x + ink.x0, t.rect.y + ink.y0, t.rect.x + ink.x1, t.rect.y + ink.y1};
}

std::string nameOf(const GuiElement& e, int tree) {
    return "text \"" + std::string(static_cast<const TextElement&>(e).text) + "\" (element " +
           std::to_string(e.lookupId) + " in tree " + std::to_string(tree) + ")";
}

// One text against its box and, when it has a parent, against the elements beside it.
void checkText(const GuiElement& e, const GuiElement* parent, int tree) {
    auto* text = const_cast<TextElement*>(static_cast<const TextElement*>(&e));
    // A fitted text takes the scale the game gives it when the text is set.
    if (text->textFlags & TextFlag::FitScale) text->setText(std::string(text->text).c_str(), true);
    constexpr float kSlack = 1.0f;  // pixel rounding and a glyph's soft edge
    const Box ink = inkOf(*text), own = boxOf(e);
    EXPECT_TRUE(own.contains(Box{ink.x0 + kSlack, ink.y0 + kSlack, ink.x1 - kSlack, ink.y1 - kSlack}))
        << nameOf(e, tree) << " runs out of its " << own.x1 - own.x0 << " x " << own.y1 - own.y0
        << " box: it needs " << ink.x1 - ink.x0 << " x " << ink.y1 - ink.y0 << " at scale " << text->scale;
    // A readable size: a fitted text may shrink, but not to a squint.
    EXPECT_GE(text->scale, 0.7f) << nameOf(e, tree) << " is shrunk to fit";
    if (!parent) return;
    for (const GuiElement* s = parent->firstChild; s; s = s->nextSibling) {
        // What lies under the whole text is its background; anything else beside it must stay clear.
        if (s == &e || boxOf(*s).contains(ink)) continue;
        const Box sibling = boxOf(*s);
        EXPECT_FALSE(ink.overlaps(Box{sibling.x0 + kSlack, sibling.y0 + kSlack, sibling.x1 - kSlack, sibling.y1 - kSlack}))
            << nameOf(e, tree) << " runs over element " << s->lookupId << " beside it (type " << s->typeCode()
            << " at " << sibling.x0 << ", " << sibling.y0 << " to " << sibling.x1 << ", " << sibling.y1 << "; the text from "
            << ink.x0 << ", " << ink.y0 << " to " << ink.x1 << ", " << ink.y1 << ")";
    }
}

bool hasText(const GuiElement& e) {
    if (e.typeCode() != GuiElementType::Text && e.typeCode() != GuiElementType::WobbleText) return false;
    const auto& t = static_cast<const TextElement&>(e);
    return t.font && t.text && t.text[0];
}

void checkTexts(const GuiElement& e, const GuiElement* parent, int tree, int* checked) {
    if (hasText(e)) {
        checkText(e, parent, tree);
        ++*checked;
    }
    for (const GuiElement* c = e.firstChild; c; c = c->nextSibling) checkTexts(*c, &e, tree, checked);
}
class TextFit : public GuiFixture {
protected:
    BuiltInterfaceHolders holders;
};

TEST_F(TextFit, EveryTextOfTheInterfaceFitsItsBoxAndKeepsOffItsNeighbours) {
    ASSERT_NE(gGuiResources, nullptr);
    int checked = 0;
    const auto& trees = gGuiResources->elementTrees.items;
    for (size_t i = 0; i < trees.size(); ++i)
        if (trees[i]) checkTexts(*trees[i], nullptr, int(i), &checked);
    EXPECT_GT(checked, 200);  // the whole interface was read
}

TEST_F(TextFit, TheNewsScrollsThroughAWindowClearOfItsTitle) {
    GuiElement* host = findGuiElement(GuiName::TickerHost);
    ASSERT_TRUE(host && host->parent);
    const GuiElement& panel = *host->parent;
    const TextElement* title = nullptr;
    for (const GuiElement* e = panel.firstChild; e && !title; e = e->nextSibling)
        if (hasText(*e)) title = static_cast<const TextElement*>(e);
    ASSERT_NE(title, nullptr);
    auto* ticker = new TickerElement(Rect{0, 0, host->rect.w, host->rect.h});
    host->appendChild(ticker);
    // The lines that scroll out are cut at the window's top: a clear gap, about half a line,
    // keeps them apart from the title, so that no cut line reads as slipping under it.
    const float windowTop = host->rect.y + ticker->clipRect->y;
    EXPECT_GE(windowTop, inkOf(*title).y1 + 8) << "the news runs up against its title";
    EXPECT_LE(windowTop + ticker->clipRect->h, panel.rect.h) << "the news window reaches out of its panel";
}
}  // namespace
