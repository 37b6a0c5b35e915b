// Every text of the built interface, laid out with the game's own fonts in its element: it
// stays inside its box and off the elements beside it; the news scrolls clear of its title; and
// the bank screen's clipboard caption keeps off the selected level's preview above it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../../gui/gui_fixture.h"
#include "built_interface.h"
#include "text_ink.h"
#include "gui/resource_set.h"
#include "game/gui_names.h"
#include "game/widgets/ticker_element.h"
#include "game/widgets/widget_helpers.h"
#include "gui/text_element.h"
#include "model/board_types.h"

namespace {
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
// The clipboard panel, a tree of its own, lies on the bank screen under the selected level's
// preview: its caption must stay off that preview, whose bottom row it would cover, and the
// preview's cells keep the tiles' 4:3 shape, so the thumbnail is the board made smaller.
TEST_F(TextFit, TheClipboardCaptionKeepsOffTheSelectedLevelsPreview) {
    const GuiElement* preview = findGuiElement(GuiName::BankPreviewHost);
    const GuiElement* clipboard = findGuiElement(GuiName::ClipboardPreviewHost);
    ASSERT_TRUE(preview && clipboard && preview->parent && clipboard->parent);
    const float cellW = float(int(preview->rect.w / kBoardColumns)), cellH = float(int(preview->rect.h / kBoardRows));
    EXPECT_EQ(cellW * 3, cellH * 4) << "preview cells of " << cellW << " x " << cellH;
    const GuiElement& screen = *preview->parent;
    const Box shown{screen.rect.x + preview->rect.x, screen.rect.y + preview->rect.y,
                    screen.rect.x + preview->rect.x + cellW * kBoardColumns, screen.rect.y + preview->rect.y + cellH * kBoardRows};
    const GuiElement& panel = *clipboard->parent;
    int captions = 0;
    for (const GuiElement* e = panel.firstChild; e; e = e->nextSibling) {
        if (!hasText(*e)) continue;
        const Box ink = inkOf(static_cast<const TextElement&>(*e));
        EXPECT_FALSE(shown.overlaps(Box{panel.rect.x + ink.x0, panel.rect.y + ink.y0, panel.rect.x + ink.x1, panel.rect.y + ink.y1}))
            << nameOf(*e, -1) << " runs over the level preview, which ends at y " << shown.y1;
        ++captions;
    }
    EXPECT_EQ(captions, 1);
}
}  // namespace
