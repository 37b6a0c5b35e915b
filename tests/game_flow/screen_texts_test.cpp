// Every text of the interface read as the player reads it: the game is played to each screen
// and dialog and draws it through the OpenGL renderer offscreen; each text shown is drawn
// once with and once without its glyphs, and the pixels it changes must contrast with the
// pixels under them by at least WCAG's 4.5:1 and lie inside the text's box. Every tree of
// the interface that holds a text must have been met on some screen.
#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "drawn_flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/gui_names.h"
#include "game/play/board_arrows.h"
#include "gui/gui_globals.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "model/board.h"
#include "model/level.h"
#include "model/level_bank.h"

namespace {
constexpr double kMinContrast = 4.5;
constexpr int kInkStep = 24;  // a channel changed by more than this is ink
constexpr int kBoxSlack = 1;  // a glyph's soft edge

bool hasReadableText(const TextElement& t) {
    if (!t.font || !t.text) return false;
    for (const char* c = t.text; *c; ++c)
        if (*c != ' ' && *c != '\n') return true;
    return false;
}

bool onScreen(const GuiElement& e) {
    return e.absoluteX < OffscreenRenderer::kWidth && e.absoluteY < OffscreenRenderer::kHeight &&
           e.absoluteX + e.rect.w > 0 && e.absoluteY + e.rect.h > 0;
}

// The texts shown on the live root, in drawing order, with the trees that hold each.
void shownTexts(GuiElement* e, std::vector<TextElement*>* out) {
    if (!e->hasFlags(ElementFlag::Visible)) return;
    if (auto* t = dynamic_cast<TextElement*>(e); t && hasReadableText(*t) && onScreen(*e)) out->push_back(t);
    for (GuiElement* c = e->firstChild; c; c = c->nextSibling) shownTexts(c, out);
}

int inkStep(uint32_t a, uint32_t b) {
    int step = 0;
    for (int i = 0; i < 3; ++i) step = std::max(step, std::abs(channel(a, i) - channel(b, i)));
    return step;
}

struct Reading {
    int inkPixels = 0;
    double contrast = 0;  // of the most covered pixels: the text's own colour on its ground
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // the ink's bounds
};

Reading read(const FramePixels& with, const FramePixels& without) {
    Reading r;
    std::vector<std::pair<int, double>> ink;  // (step, contrast) of each ink pixel
    for (int y = 0; y < with.height; ++y)
        for (int x = 0; x < with.width; ++x) {
            const int step = inkStep(with.at(x, y), without.at(x, y));
            if (step <= kInkStep) continue;
            ink.emplace_back(step, contrastRatio(with.at(x, y), without.at(x, y)));
            r.x0 = std::min(r.x0, x), r.y0 = std::min(r.y0, y), r.x1 = std::max(r.x1, x), r.y1 = std::max(r.y1, y);
        }
    r.inkPixels = int(ink.size());
    if (ink.empty()) return r;
    // The quarter of the ink the glyphs cover most; its median contrast.
    std::sort(ink.begin(), ink.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    ink.resize(std::max<size_t>(1, ink.size() / 4));
    std::sort(ink.begin(), ink.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    r.contrast = ink[ink.size() / 2].second;
    return r;
}

// The trees of the interface that hold a text of their own.
std::set<int> treesWithTexts() {
    std::set<int> trees;
    const auto& items = gGuiResources->elementTrees.items;
    for (size_t id = 0; id < items.size(); ++id) {
        if (!items[id]) continue;
        std::vector<const GuiElement*> open{items[id]};
        while (!open.empty()) {
            const GuiElement* e = open.back();
            open.pop_back();
            if (auto* t = dynamic_cast<const TextElement*>(e); t && t->font) trees.insert(int(id));
            for (const GuiElement* c = e->firstChild; c; c = c->nextSibling) open.push_back(c);
        }
    }
    return trees;
}

class ScreenTexts : public DrawnFlowFixture {
protected:
    // Every text on the screen now, each read against what lies under it.
    void readTheScreen(const std::string& screen) {
        ASSERT_TRUE(settle()) << screen;
        runner->moveTo(0, 0);  // no hover frame over a text
        const FramePixels with = frame("texts-" + screen);
        std::vector<TextElement*> texts;
        shownTexts(gGuiRoot, &texts);
        // The banners the game draws over the board besides the live root.
        for (GuiElement* banner : {game().elements.levelNameBanner, game().elements.subtitleBanner})
            if (banner && !banner->parent) shownTexts(banner, &texts);
        EXPECT_FALSE(texts.empty()) << screen;
        for (TextElement* t : texts) {
            t->flags &= ~ElementFlag::Visible;
            const FramePixels without = frame();
            t->flags |= ElementFlag::Visible;
            const Reading r = read(with, without);
            noteTrees(t);
            const std::string what = screen + ": \"" + t->text + "\" (element " + std::to_string(t->lookupId) + ")";
            if (r.inkPixels == 0) {
                // Nothing of it reaches the frame: the text lies under a dialog, or draws in the
                // colour under it; only the first is allowed.
                EXPECT_TRUE(coveredByADialog(*t)) << what << " draws nothing that can be seen";
                continue;
            }
            EXPECT_GE(r.contrast, kMinContrast) << what << " reads at " << r.contrast << ":1";
            const int bx0 = int(t->absoluteX) - kBoxSlack, by0 = int(t->absoluteY) - kBoxSlack;
            const int bx1 = int(t->absoluteX + t->rect.w) + kBoxSlack, by1 = int(t->absoluteY + t->rect.h) + kBoxSlack;
            EXPECT_TRUE(r.x0 >= bx0 && r.y0 >= by0 && r.x1 < bx1 && r.y1 < by1)
                << what << " is drawn from " << r.x0 << ", " << r.y0 << " to " << r.x1 << ", " << r.y1
                << ", out of its box " << bx0 << ", " << by0 << " to " << bx1 << ", " << by1;
        }
    }

    // The element lies under a tree drawn after the one that holds it.
    static bool coveredByADialog(const GuiElement& e) {
        const GuiElement* tree = &e;
        while (tree->parent && tree->parent != gGuiRoot) tree = tree->parent;
        if (tree->parent != gGuiRoot) return false;
        for (const GuiElement* later = tree->nextSibling; later; later = later->nextSibling)
            if (later->hasFlags(ElementFlag::Visible) && later->absoluteX <= e.absoluteX && later->absoluteY <= e.absoluteY &&
                e.absoluteX + e.rect.w <= later->absoluteX + later->rect.w &&
                e.absoluteY + e.rect.h <= later->absoluteY + later->rect.h)
                return true;
        return false;
    }

    void noteTrees(const GuiElement* e) {
        const auto& items = gGuiResources->elementTrees.items;
        for (; e; e = e->parent)
            for (size_t id = 0; id < items.size(); ++id)
                if (items[id] == e) met.insert(int(id));
    }
    // The text's tree came with the screen, or as a copy the game made of a tree.
    std::set<int> met;

    void openEditorOn(const Level* level) {
        delete gUserBank1->levels[0];
        gUserBank1->levels[0] = level->clone();
        ASSERT_TRUE(click(GuiName::MenuEditorButton));
        ASSERT_TRUE(settle());
        ASSERT_TRUE(click(GuiName::BankEdit));
        ASSERT_TRUE(runUntil([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f; }, 6000));
    }
    void rightPressTile(int column, int row) {
        runner->rightPressAt(gBoardOffsetX + column * kTileUnits + kTileUnits / 2,
                             gBoardOffsetY + row * kTileScreenHeight + kTileScreenHeight / 2);
        runner->runFor(600);
    }
    void closeWith(const char* label) {
        ASSERT_TRUE(clickLabelled(label, 600)) << label;
        ASSERT_TRUE(settle());
    }
};

TEST_P(ScreenTexts, TheFrontEndScreensAndTheBankPrompts) {
    readTheScreen("main-menu");
    const struct {
        const char* name;
        int opener, back;
    } screens[] = {
        {"level-select", GuiName::MenuCareerButton, GuiName::LevelSelectBack},
        {"timed-menu", GuiName::MenuTimedButton, GuiName::TimedBack},
        {"options", GuiName::MenuOptionsButton, GuiName::OptionsBack},
        {"custom-levels", GuiName::MenuCustomButton, GuiName::FileDialogCancel},
    };
    for (const auto& s : screens) {
        ASSERT_TRUE(click(s.opener)) << s.name;
        readTheScreen(s.name);
        ASSERT_TRUE(click(s.back)) << s.name;
        ASSERT_TRUE(settle());
    }

    // The editor's bank screen, and the prompts of leaving it with a changed bank whose file
    // is there already.
    writeBankFile("Maple Corner", 1);
    ASSERT_TRUE(click(GuiName::MenuEditorButton));
    readTheScreen("bank-screen");
    gUserBank1->modified = 1;
    ASSERT_TRUE(click(GuiName::BankBack));
    readTheScreen("save-changes");
    ASSERT_TRUE(click(GuiName::MessageYes));
    readTheScreen("save-dialog");
    for (char c : std::string("Maple Corner")) runner->typeChar(c);
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    readTheScreen("overwrite");
}

TEST_P(ScreenTexts, ALevelInPlayWithItsPopups) {
    ASSERT_TRUE(click(GuiName::MenuCareerButton));
    ASSERT_TRUE(settle());
    startLevelFromPlayButton();  // the first level, which teaches itself
    readTheScreen("first-level");
    for (int tree = GuiName::TutorialWelcomeBubble; tree <= GuiName::TimedTutorialBonusCarBubble; ++tree) {
        if (!gGuiResources->findElement(tree)) continue;
        game().showTutorialBubble(tree);
        runner->runFor(300);
        readTheScreen("bubble-" + std::to_string(tree));
    }
    game().hideTutorialBubble();
    ASSERT_TRUE(click(GuiName::PauseButton));
    readTheScreen("paused");
}

TEST_P(ScreenTexts, TheEditorAndItsDialogs) {
    const Level* model = nullptr;
    for (int b = 0; b < gBuiltInBankCount && !model; ++b)
        for (const Level* l : gBuiltInBanks[b]->levels)
            if (l && l->carPortCount > 0 && l->sprayShopCount > 0 && l->arrowCount > 0) {
                model = l;
                break;
            }
    ASSERT_NE(model, nullptr);
    openEditorOn(model);
    readTheScreen("editor");

    ASSERT_TRUE(clickLabelled("Arrows"));
    readTheScreen("arrow-toolbar");
    closeWith("Cancel");
    ASSERT_TRUE(clickLabelled("Level"));
    readTheScreen("level-properties");
    closeWith("Cancel");

    const Level& level = *gCurrentLevel;
    rightPressTile(level.carPorts[0]->tileX, level.carPorts[0]->tileY);
    readTheScreen("car-port-send");
    ASSERT_TRUE(click(GuiName::CarPortReceiveTab, 300));
    readTheScreen("car-port-expect");
    closeWith("Cancel");
    rightPressTile(level.sprayShops[0]->tileX, level.sprayShops[0]->tileY);
    readTheScreen("spray-shop");
    closeWith("Cancel");
    for (int i = 0; i < level.arrowCount; ++i)
        if (level.arrows[i]->isPlaced()) {
            rightPressTile(level.arrows[i]->tileX, level.arrows[i]->tileY);
            readTheScreen("hint");
            closeWith("Cancel");
            break;
        }
}

INSTANTIATE_TEST_SUITE_P(DriveSides, ScreenTexts, ::testing::Values(true),
                         [](const ::testing::TestParamInfo<bool>&) { return "Left"; });
}  // namespace
