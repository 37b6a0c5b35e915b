// Every text of the interface read as the player reads it, in both drive sides: the game is
// played to each screen and dialog and draws it through the OpenGL renderer offscreen, once as
// shown and once with its texts hidden; the pixels each text changes must contrast with the
// pixels under them by at least WCAG's 4.5:1 and lie inside the text's box, and a text set in
// a framed panel keeps clear of the frame. Every tree of the interface that holds a text must
// have been read on some screen.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "drawn_flow_fixture.h"
#include "game/bank_file_name.h"
#include "game/core/game_globals.h"
#include "game/core/press_gate.h"
#include "game/front_end/bank_file_state.h"
#include "game/front_end/bank_slot_grid_element.h"
#include "game/front_end/level_select_element.h"
#include "game/gui_names.h"
#include "game/play/board_arrows.h"
#include "game/timed/bonus_event.h"
#include "game/widgets/edit_box_element.h"
#include "gui/button_element.h"
#include "gui/gui_globals.h"
#include "gui/pointer_state.h"
#include "gui/resource_set.h"
#include "gui/transition_player.h"
#include "gui/text_element.h"
#include "gui/window_messages.h"
#include "model/board.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/play_session.h"

namespace {
constexpr double kMinContrast = 4.5;
constexpr int kInkStep = 24;  // a channel changed by more than this is ink
constexpr int kBoxSlack = 1;  // a glyph's soft edge
constexpr int kFirstFileRow = 841;  // the file dialog's first row
constexpr int kGridlockIn = 122;    // the gridlock popup's transition
// The texts the game fills into a framed panel's face, names and questions of any length: the
// nearest pixel of anything but that face (its frame, the screen beyond) lies at least
// kFrameClearance pixels from their ink, as far as the bank screen's slots keep from theirs.
constexpr int kFramedTexts[] = {GuiName::BankTitle, GuiName::MessageLine1, GuiName::MessageLine2};
constexpr int kFrameClearance = 8;

// The trees each case reads a text of, by their numbers in the interface (those without a
// name of their own numbered in the order of the data: the HUD's captions and two buttons).
constexpr std::initializer_list<int> kFrontEndTrees = {17, 31, 32, 42, 51, 53, 59, 60, 62, 63, 64, 66, 67, 70, 81, 107, 116, 155, 158};
constexpr int kBubbleShares = 3;
constexpr std::initializer_list<int> kTutorialTrees = {0, 1, 6, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129,
                                                       130, 131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142,
                                                       143, 144, 145, 146, 147, 148, 149, 150, 151, 152};
constexpr std::initializer_list<int> kCareerTrees = {0, 1, 2, 3, 6, 7, 8, 9, 12, 13, 21, 45, 102, 103, 104, 105};
constexpr std::initializer_list<int> kEditorTrees = {6, 7, 16, 24, 25, 36, 37, 38, 40, 43, 44, 109, 110, 111, 157};
constexpr std::initializer_list<int> kTimedTrees = {0, 6, 11, 21, 22, 23, 153, 156};
// Read through the copies the game makes of them: a bank slot, the news items after the first.
constexpr std::initializer_list<int> kCopiedTrees = {69, 82, 83, 84, 85, 86, 87, 88, 89, 90};
// Not met headless: the timed level's opening banner is gone before the cars are under way.
constexpr std::initializer_list<int> kUnreadTrees = {159};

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

// The texts shown under e, in drawing order. The label of a switched-off control is left
// out, as WCAG leaves out inactive components: it greys out on purpose, as does a control
// behind the dialog that takes every press.
void shownTexts(GuiElement* e, bool inactive, std::vector<TextElement*>* out) {
    if (!e->hasFlags(ElementFlag::Visible)) return;
    inactive = inactive || (dynamic_cast<ButtonElement*>(e) &&
                            (!e->hasFlags(ElementFlag::Enabled) || (gPressesOnlyInside && !e->isWithin(gPressesOnlyInside))));
    if (auto* t = dynamic_cast<TextElement*>(e);
        t && hasReadableText(*t) && onScreen(*e) && !inactive && e->hasFlags(ElementFlag::Enabled))
        out->push_back(t);
    for (GuiElement* c = e->firstChild; c; c = c->nextSibling) shownTexts(c, inactive, out);
}

int inkStep(uint32_t a, uint32_t b) {
    int step = 0;
    for (int i = 0; i < 3; ++i) step = std::max(step, std::abs(channel(a, i) - channel(b, i)));
    return step;
}

struct Box {
    int x0, y0, x1, y1;  // x1, y1 past the end
    bool holds(int x, int y) const { return x >= x0 && y >= y0 && x < x1 && y < y1; }
};
Box boxOf(const GuiElement& e, int grow) {
    return {int(e.absoluteX) - grow, int(e.absoluteY) - grow, int(e.absoluteX + e.rect.w) + grow,
            int(e.absoluteY + e.rect.h) + grow};
}

struct Reading {
    int inkPixels = 0;
    double contrast = 0;  // of the most covered pixels: the text's own colour on its ground
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // the ink's bounds
    std::vector<std::pair<int, int>> pixels;            // where the ink lies
};

// The ink of the text in box: what the frame with the texts has and the ground without them
// has not, around the box and not in the box of another text.
Reading read(const FramePixels& with, const FramePixels& ground, const Box& box, const std::vector<Box>& others) {
    constexpr int kReach = 12;  // how far out of its box a text's ink is looked for
    Reading r;
    std::vector<std::pair<int, double>> ink;  // (step, contrast) of each ink pixel
    for (int y = std::max(0, box.y0 - kReach); y < std::min(with.height, box.y1 + kReach); ++y)
        for (int x = std::max(0, box.x0 - kReach); x < std::min(with.width, box.x1 + kReach); ++x) {
            const int step = inkStep(with.at(x, y), ground.at(x, y));
            if (step <= kInkStep) continue;
            if (!box.holds(x, y) && std::any_of(others.begin(), others.end(), [&](const Box& o) { return o.holds(x, y); }))
                continue;
            ink.emplace_back(step, contrastRatio(with.at(x, y), ground.at(x, y)));
            r.pixels.emplace_back(x, y);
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

// How far the ink's nearest pixel of the ground that is not face lies from it, up to reach.
int faceClearance(const FramePixels& ground, const Reading& r, uint32_t face, int reach) {
    const auto offFace = [&](int x, int y) { return !ground.inside(x, y) || inkStep(ground.at(x, y), face) > kInkStep; };
    int clearance = reach;
    for (const auto& [x, y] : r.pixels)
        for (int dy = 1 - clearance; dy < clearance; ++dy)
            for (int dx = 1 - clearance; dx < clearance; ++dx)
                if (offFace(x + dx, y + dy)) clearance = std::max(std::abs(dx), std::abs(dy));
    return clearance;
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
    void readTutorialBubbles(int share);
    // Every tree in trees had a text read on the screens of this case.
    void expectRead(const std::vector<int>& trees) {
        for (int tree : trees) EXPECT_TRUE(met.count(tree)) << "no text of tree " << tree << " was read";
    }

    // Every text on the screen now, each read against what lies under it.
    // moving: read it as it stands, while something still moves in or out.
    void readTheScreen(const std::string& screen, bool moving = false) {
        if (!moving) {
            ASSERT_TRUE(settle()) << screen;
        }
        runner->moveTo(0, 0);  // no hover frame over a text
        const FramePixels with = frame("texts-" + screen);
        std::vector<TextElement*> texts;
        shownTexts(gGuiRoot, false, &texts);
        // The title banners, which the game draws over the board besides the live root.
        if (!gEditorMode && !gPaused && gTitleBannerTimer > 0 && game().zoom >= 1.0f)
            for (GuiElement* banner : {game().elements.levelNameBanner, game().elements.subtitleBanner})
                if (banner && !banner->parent) shownTexts(banner, false, &texts);
        EXPECT_FALSE(texts.empty()) << screen;
        for (TextElement* t : texts) t->flags &= ~ElementFlag::Visible;
        const FramePixels ground = frame();
        for (TextElement* t : texts) t->flags |= ElementFlag::Visible;
        std::vector<Box> boxes;  // a glyph's soft edge may reach a pixel out of its box
        for (const TextElement* t : texts) boxes.push_back(boxOf(*t, kBoxSlack + 1));
        for (size_t i = 0; i < texts.size(); ++i) {
            const TextElement* t = texts[i];
            std::vector<Box> others = boxes;
            others.erase(others.begin() + long(i));
            const Reading r = read(with, ground, boxOf(*t, 0), others);
            noteTrees(t);
            const std::string what = screen + ": \"" + t->text + "\" (element " + std::to_string(t->lookupId) + ")";
            if (r.inkPixels == 0) {
                // Nothing of it reaches the frame: the text lies under a dialog, or draws in the
                // colour under it; only the first is allowed.
                EXPECT_TRUE(coveredByADialog(*t)) << what << " draws nothing that can be seen";
                continue;
            }
            EXPECT_GE(r.contrast, kMinContrast) << what << " reads at " << r.contrast << ":1";
            const Box inside = boxOf(*t, kBoxSlack);
            EXPECT_TRUE(inside.holds(r.x0, r.y0) && inside.holds(r.x1, r.y1))
                << what << " is drawn from " << r.x0 << ", " << r.y0 << " to " << r.x1 << ", " << r.y1
                << ", out of its box " << inside.x0 << ", " << inside.y0 << " to " << inside.x1 << ", " << inside.y1;
            if (std::ranges::find(kFramedTexts, t->lookupId) != std::end(kFramedTexts) && !coveredByADialog(*t)) {
                // The face is what lies under the middle of the text's box.
                const uint32_t face = ground.at(int(t->absoluteX + t->rect.w / 2), int(t->absoluteY + t->rect.h / 2));
                const int clearance = faceClearance(ground, r, face, kFrameClearance);
                EXPECT_GE(clearance, kFrameClearance) << what << " comes within " << clearance << " px of its panel's frame";
            }
        }
    }

    // The element lies under a dialog drawn after it.
    static bool coveredByADialog(const GuiElement& e) {
        const GuiElement* dialog = frontDialog();
        if (!dialog || dialog == &e) return false;
        for (const GuiElement* a = &e; a; a = a->parent)
            if (a == dialog) return false;
        return dialog->absoluteX < e.absoluteX + e.rect.w && e.absoluteX < dialog->absoluteX + dialog->rect.w &&
               dialog->absoluteY < e.absoluteY + e.rect.h && e.absoluteY < dialog->absoluteY + dialog->rect.h;
    }

    void noteTrees(const GuiElement* e) {
        const auto& items = gGuiResources->elementTrees.items;
        for (; e; e = e->parent)
            for (size_t id = 0; id < items.size(); ++id)
                if (items[id] == e) met.insert(int(id));
    }
    std::set<int> met;  // the trees whose texts were read

    void openEditorOn(const Level* level) {
        delete gUserBank1->levels[0];
        gUserBank1->levels[0] = level->clone();
        ASSERT_TRUE(click(GuiName::MenuEditorButton));
        ASSERT_TRUE(settle());
        ASSERT_TRUE(click(GuiName::BankEdit));
        ASSERT_TRUE(runUntil([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f; }, 6000));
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

    // A locked level picked in the level select: its notice is read, as a warning in red.
    ASSERT_TRUE(click(GuiName::MenuCareerButton));
    ASSERT_TRUE(settle());
    const LevelSelectElement& select = *game().frontEnd.levelSelect;
    const GuiElement* locked = select.entries[1];
    clickAt(locked, 300);
    ASSERT_EQ(select.selectedLevel, 1);
    readTheScreen("level-select-locked");
    const auto* notice = dynamic_cast<const TextElement*>(gGuiResources->findElement(GuiName::LevelSelectLockedNotice));
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->hasFlags(ElementFlag::Visible) && notice->hasFlags(ElementFlag::Enabled))
        << "the notice is not shown, or greyed out: flags " << notice->flags;
    const int red = notice->colour >> 16 & 0xFF, green = notice->colour >> 8 & 0xFF, blue = notice->colour & 0xFF;
    EXPECT_GT(red, 2 * std::max(green, blue)) << std::hex << notice->colour << " does not read as red";
    ASSERT_TRUE(click(GuiName::LevelSelectBack));
    ASSERT_TRUE(settle());

    // A bank file opened on the Custom Levels screen.
    writeBankFile("Maple Corner", 1);
    ASSERT_TRUE(click(GuiName::MenuCustomButton));
    ASSERT_TRUE(click(kFirstFileRow, 300));
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    readTheScreen("custom-bank");
    ASSERT_TRUE(clickLabelled("Back"));
    ASSERT_TRUE(settle());

    // The editor's bank screen, and the prompts of leaving it with a changed bank whose file
    // is there already.
    delete gUserBank1->levels[0];
    gUserBank1->levels[0] = gBuiltInBanks[1]->levels[0]->clone();  // a playable level
    ASSERT_TRUE(click(GuiName::MenuEditorButton));
    readTheScreen("bank-screen");
    ASSERT_TRUE(click(GuiName::BankCopy));
    readTheScreen("bank-screen-clipboard");
    gUserBank1->modified = 1;
    ASSERT_TRUE(click(GuiName::BankBack));
    readTheScreen("save-changes");
    ASSERT_TRUE(click(GuiName::MessageYes));
    readTheScreen("save-dialog");
    for (char c : std::string("Maple Corner")) runner->typeChar(c);
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    readTheScreen("overwrite");
    expectRead(kFrontEndTrees);
}

// The bank screen under file names that reach below the line, the last as long as a name may be
// and made of such letters, each saved under the Save dialog as a player types it; then the
// questions of a close with the bank changed, there and in the options, and the career's reset.
TEST_P(ScreenTexts, TheLongestBankNamesAndTheQuestions) {
    std::string longest;
    while (longest.size() < size_t(kBankFileNameMaxLength)) longest += "gjpqy_()[]{};,";
    longest.resize(size_t(kBankFileNameMaxLength));
    ASSERT_TRUE(click(GuiName::MenuEditorButton));
    ASSERT_TRUE(settle());
    for (const std::string& name : {std::string("mybank"), std::string("My Bank 2_x.y"), longest}) {
        ASSERT_TRUE(click(GuiName::BankSave));
        ASSERT_TRUE(settle());
        for (size_t n = std::strlen(game().frontEnd.fileNameBox->text); n > 0; --n) runner->typeKey(kVkBack);
        for (char c : name) runner->typeChar(c);
        ASSERT_TRUE(click(GuiName::FileDialogOk));
        ASSERT_TRUE(settle());
        ASSERT_EQ(gUserBank1->name.text(), name);
        readTheScreen("bank-named-" + std::to_string(name.size()));
    }
    // A folder in the way of the longest name: the save asks to overwrite, then says it failed,
    // each under the name typed.
    std::string blocked = longest;
    blocked[0] = 'q';
    std::filesystem::create_directories(folder / "usermaps" / (blocked + ".cvl"));
    ASSERT_TRUE(click(GuiName::BankSave));
    ASSERT_TRUE(settle());
    for (size_t n = std::strlen(game().frontEnd.fileNameBox->text); n > 0; --n) runner->typeKey(kVkBack);
    for (char c : blocked) runner->typeChar(c);
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    ASSERT_EQ(gBankFileState, BankFileState::AskOverwrite);
    readTheScreen("overwrite-the-longest-name");
    ASSERT_TRUE(click(GuiName::MessageYes));
    ASSERT_EQ(gBankFileState, BankFileState::SaveFailed);
    readTheScreen("save-failed-under-the-longest-name");
    ASSERT_TRUE(click(GuiName::MessageOk));
    ASSERT_EQ(gBankFileState, BankFileState::Idle);

    // A level copied into the next slot changes the bank; a close there asks to save it, by name.
    ASSERT_TRUE(click(GuiName::BankCopy));
    clickAt(game().frontEnd.slotGrid->slots[1]);
    ASSERT_TRUE(click(GuiName::PasteButton));
    ASSERT_TRUE(gUserBank1->modified);
    EXPECT_FALSE(runner->closeWindow());
    runner->runFor(1500);
    ASSERT_EQ(gBankFileState, BankFileState::LeavingAskBank1);
    readTheScreen("close-on-the-bank-screen");
    ASSERT_TRUE(click(GuiName::MessageOk));  // Cancel
    ASSERT_TRUE(click(GuiName::BankBack));
    ASSERT_TRUE(click(GuiName::MessageNo));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(click(GuiName::MenuOptionsButton));
    EXPECT_FALSE(runner->closeWindow());
    runner->runFor(1500);
    ASSERT_EQ(game().question, Game::Question::QuitUnsaved);
    readTheScreen("close-in-the-options");
    ASSERT_TRUE(click(GuiName::MessageNo));
    ASSERT_TRUE(clickLabelled("Reset the career"));
    ASSERT_EQ(game().question, Game::Question::ResetCareer);
    readTheScreen("reset-the-career");
    ASSERT_TRUE(click(GuiName::MessageNo));
}

// Every lock notice the level select can show on the way through the career (after every set
// of a bank's levels, and of the banks, that a player can complete), drawn where it stands: its
// ink lies on the panel's face at least kFaceMargin pixels from the face's edges, and within
// its own box, so clear of the pips above and of the Play button below.
TEST_P(ScreenTexts, EveryLockNoticeLiesInsideThePanel) {
    constexpr int kFaceMargin = 12;
    constexpr int kReach = 8;  // how far out of its box a notice's ink is looked for
    ASSERT_TRUE(click(GuiName::MenuCareerButton));
    ASSERT_TRUE(settle());
    LevelSelectElement& select = *game().frontEnd.levelSelect;
    auto* notice = dynamic_cast<TextElement*>(gGuiResources->findElement(GuiName::LevelSelectLockedNotice));
    ASSERT_NE(notice, nullptr);

    // The face on each row of the notice's box, read out from its centre with the notice hidden.
    const Box box = boxOf(*notice, 0);
    notice->flags &= ~ElementFlag::Visible;
    const FramePixels ground = frame();
    notice->flags |= ElementFlag::Visible;
    const int centreX = (box.x0 + box.x1) / 2;
    const uint32_t face = ground.at(centreX, (box.y0 + box.y1) / 2);
    const auto onFace = [&](int x, int y) { return ground.inside(x, y) && inkStep(ground.at(x, y), face) <= kInkStep; };
    std::vector<int> faceX0, faceX1;  // by row of the box; x1 past the end
    for (int y = box.y0; y < box.y1; ++y) {
        int x0 = centreX, x1 = centreX;
        while (onFace(x0 - 1, y)) --x0;
        while (onFace(x1, y)) ++x1;
        faceX0.push_back(x0);
        faceX1.push_back(x1);
    }

    // The notices, each once, as the level select shows them.
    std::vector<std::string> notices;
    std::set<std::string> seen;
    const auto readNotice = [&](int bank, int level) {
        select.select(bank, level);
        if (notice->hasFlags(ElementFlag::Visible) && seen.insert(notice->text).second) notices.push_back(notice->text);
    };
    // The locked levels after every set of a bank's levels a player can complete, playing open
    // levels one by one, with the banks before it completed.
    const auto full = [](const LevelBank& bank) { return (1u << bank.levelCount) - 1; };
    for (int b = 0; b < gBuiltInBankCount; ++b) {
        LevelBank& bank = *gBuiltInBanks[b];
        std::set<uint32_t> reached{0};
        for (std::vector<uint32_t> next{0}; !next.empty();) {
            const uint32_t completed = next.back();
            next.pop_back();
            bank.completedMask = completed;
            select.select(b, 0);  // the locks as they stand
            const uint32_t unlocked = bank.unlockedMask;
            for (int i = 0; i < bank.levelCount; ++i)
                if (!(unlocked >> i & 1u)) readNotice(b, i);
                else if (!(completed >> i & 1u) && reached.insert(completed | 1u << i).second) next.push_back(completed | 1u << i);
        }
        bank.completedMask = full(bank);  // opens the next bank
    }
    // The locked banks after every set of banks a player can complete.
    std::set<uint32_t> reached{0};
    for (std::vector<uint32_t> next{0}; !next.empty();) {
        const uint32_t completed = next.back();
        next.pop_back();
        for (int b = 0; b < gBuiltInBankCount; ++b)
            gBuiltInBanks[b]->completedMask = completed >> b & 1u ? full(*gBuiltInBanks[b]) : 0;
        for (int b = 0; b < gBuiltInBankCount; ++b) {
            readNotice(b, 0);
            if (gBuiltInBanks[b]->unlockedMask && !(completed >> b & 1u) && reached.insert(completed | 1u << b).second)
                next.push_back(completed | 1u << b);
        }
    }

    // Drawn as shown, a screenful at a time, each moved from its place into a cell of its own.
    notice->flags |= ElementFlag::Visible | ElementFlag::Enabled;
    const int cellW = box.x1 - box.x0 + 2 * kReach, cellH = box.y1 - box.y0 + 2 * kReach;
    const int columns = ::OffscreenRenderer::kWidth / cellW, rows = ::OffscreenRenderer::kHeight / cellH;
    const int perFrame = columns * rows;
    const CanvasArea cells{0, 0, columns * cellW, rows * cellH};
    std::vector<std::string> faults;
    for (size_t first = 0; first < notices.size(); first += size_t(perFrame)) {
        const int count = int(std::min(notices.size() - first, size_t(perFrame)));
        const auto shift = [&](int k) {  // from the notice's place to its cell
            return std::pair{k % columns * cellW - (box.x0 - kReach), k / columns * cellH - (box.y0 - kReach)};
        };
        const std::vector<bool> ink = coveredBy(cells, [&](Renderer& r) {
            for (int k = 0; k < count; ++k) {
                notice->setText(notices[first + size_t(k)].c_str(), true);
                const auto [dx, dy] = shift(k);
                r.translate(float(dx), float(dy));
                notice->draw(r);
                r.translate(float(-dx), float(-dy));
            }
        });
        for (int k = 0; k < count; ++k) {
            const auto [dx, dy] = shift(k);
            Reading r;
            bool outside = false;
            for (int y = box.y0 - kReach; y < box.y1 + kReach; ++y) {
                const int row = y - box.y0;
                const bool onRow = row >= 0 && row < int(faceX0.size());
                for (int x = box.x0 - kReach; x < box.x1 + kReach; ++x) {
                    if (!ink[size_t(y + dy) * size_t(cells.w) + size_t(x + dx)]) continue;
                    r.x0 = std::min(r.x0, x), r.y0 = std::min(r.y0, y), r.x1 = std::max(r.x1, x), r.y1 = std::max(r.y1, y);
                    outside = outside || !onRow || x < faceX0[size_t(row)] + kFaceMargin ||
                              x >= faceX1[size_t(row)] - kFaceMargin;
                }
            }
            const std::string what = "\"" + notices[first + size_t(k)] + "\"";
            if (r.x1 < 0) faults.push_back(what + " draws nothing");
            else if (outside)
                faults.push_back(what + " is drawn from " + std::to_string(r.x0) + ", " + std::to_string(r.y0) + " to " +
                                 std::to_string(r.x1) + ", " + std::to_string(r.y1));
        }
    }
    std::cout << notices.size() << " lock notices read; the face from " << faceX0[faceX0.size() / 2] << " to "
              << faceX1[faceX1.size() / 2] << "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " notices lie out of the panel's face (by " << kFaceMargin
                                << " px) or out of their box " << box.x0 << ", " << box.y0 << " to " << box.x1 << ", "
                                << box.y1 << ", e.g.:\n  " << faults[0] << (faults.size() > 1 ? "\n  " + faults.back() : "");
}

// The first level, which teaches itself, with one share of the tutorial's bubbles shown
// where they rest (the shares run side by side).
void ScreenTexts::readTutorialBubbles(int share) {
    ASSERT_TRUE(click(GuiName::MenuCareerButton));
    ASSERT_TRUE(settle());
    startLevelFromPlayButton();
    readTheScreen("first-level");
    int found = 0;
    for (int tree = GuiName::TutorialWelcomeBubble; tree <= GuiName::TimedTutorialBonusCarBubble; ++tree) {
        if (!gGuiResources->findElement(tree) || found++ % kBubbleShares != share) continue;
        game().showTutorialBubble(tree);
        runner->runFor(300);
        readTheScreen("bubble-" + std::to_string(tree));
    }
    game().hideTutorialBubble();
    std::vector<int> trees;
    for (int tree : kTutorialTrees)
        if (tree < GuiName::TutorialWelcomeBubble || (tree - GuiName::TutorialWelcomeBubble) % kBubbleShares == share)
            trees.push_back(tree);
    expectRead(trees);
}

TEST_P(ScreenTexts, TheFirstLevelAndTheFirstShareOfTheTutorialBubbles) { readTutorialBubbles(0); }
TEST_P(ScreenTexts, TheFirstLevelAndTheSecondShareOfTheTutorialBubbles) { readTutorialBubbles(1); }
TEST_P(ScreenTexts, TheFirstLevelAndTheThirdShareOfTheTutorialBubbles) { readTutorialBubbles(2); }

TEST_P(ScreenTexts, ACareerLevelLostAndWonWithItsPopups) {
    // The second bank's first level, which has no lessons: started as the level select does.
    startCareerLevel(1, 0);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(runUntil([] { return gTitleBannerTimer > 0; }, 3000));
    runner->runFor(800);  // the banner in place
    readTheScreen("career-title", true);
    readTheScreen("career-level");
    ASSERT_TRUE(click(GuiName::PauseButton));
    readTheScreen("career-paused");
    ASSERT_TRUE(clickLabelled("Resume"));
    ASSERT_TRUE(settle());

    ASSERT_TRUE(click(GuiName::RunButton, 100));  // no arrow: the red cars go astray
    ASSERT_TRUE(runUntil([this] { return game().runResult != 0; }, 60000));
    runner->runFor(2500);
    readTheScreen("career-lost");
    ASSERT_TRUE(clickLabelled("Retry") || clickLabelled("Clear"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(playFirstArrowOnto(3, 4), 1);
    runner->runFor(2500);
    readTheScreen("career-won");
    ASSERT_TRUE(clickLabelled("Replay"));
    ASSERT_TRUE(settle());

    // The gridlock popup, brought in by its own transition as a run that jams brings it.
    game().transitionPlayer->startNow(gGuiResources->transition(kGridlockIn));
    readTheScreen("career-gridlock");
    expectRead(kCareerTrees);
}

TEST_P(ScreenTexts, ATimedGameUnderWay) {
    ASSERT_TRUE(click(GuiName::MenuTimedButton));
    ASSERT_TRUE(settle());
    if (runner->element(GuiName::TimedTutorialTick)->hasFlags(ElementFlag::Visible)) {
        ASSERT_TRUE(click(GuiName::TimedTutorialTick, 300));  // straight into the game
    }
    ASSERT_TRUE(click(GuiName::TimedStart, 100));
    ASSERT_TRUE(runUntil([this] { return gGameState == GameState::Planning && game().zoom >= 1.0f; }, 8000));
    runner->runFor(2000);  // the cars under way
    readTheScreen("timed-level");

    // A bonus car delivered brings a pay rise: its banner, once it has dropped in.
    ASSERT_TRUE(gBonusEvent.start(BonusEvent::PayRise2000, gPlaySession.difficulty));
    game().transitionPlayer->startNow(gGuiResources->transition(GuiName::TimedBannerIn));
    runner->runFor(500);
    readTheScreen("timed-bonus-banner", true);  // in place, before it goes again

    // The clock runs out: the results.
    gLevelClockMs = 0;
    ASSERT_TRUE(runUntil([this] { return runner->element(GuiName::ResultsContinue)->hasFlags(ElementFlag::Enabled); }, 15000));
    readTheScreen("timed-results");

    // A score for the table: the name entry, a name typed.
    gPlaySession.totals.score = 99999;
    const GuiElement* continueRow = runner->element(GuiName::ResultsContinue)->parent;
    ASSERT_TRUE(runUntil([continueRow] { return continueRow->hasFlags(ElementFlag::Visible); }, 15000));  // the reveal's end
    ASSERT_TRUE(click(GuiName::ResultsContinue));
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::NameEntryOk) && playingTransitions().empty(); }, 5000));
    for (char c : std::string("Ann 7")) runner->typeChar(c);
    readTheScreen("timed-name-entry");
    expectRead(kTimedTrees);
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

    // A test run and the popup of its outcome.
    const auto testRun = [this](const char* screen) {
        ASSERT_TRUE(click(GuiName::RunButton, 100));
        ASSERT_TRUE(runUntil([this] { return game().runResult != 0; }, 60000));
        runner->runFor(2500);
        readTheScreen(screen);
    };
    testRun("test-run-bare");  // no arrow on the board
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(clickLabelled("Edit"));
    ASSERT_TRUE(settle());

    // An arrow carried from the toolbar onto a free junction, and its hint dialog.
    const int junction = carryArrowToAFreeJunction(level, *level.arrows[0]);
    ASSERT_GE(junction, 0);
    rightPressTile(junction % kBoardColumns, junction / kBoardColumns);
    readTheScreen("hint");
    closeWith("Cancel");

    testRun("test-run");
    ASSERT_FALSE(HasFatalFailure());
    expectRead(kEditorTrees);
}

TEST_P(ScreenTexts, EveryTreeWithATextIsReadOnSomeScreen) {
    std::set<int> read;
    for (auto list : {kFrontEndTrees, kTutorialTrees, kCareerTrees, kEditorTrees, kTimedTrees, kCopiedTrees, kUnreadTrees})
        read.insert(list.begin(), list.end());
    const std::set<int> withTexts = treesWithTexts();
    std::vector<int> unread, unknown;
    std::ranges::set_difference(withTexts, read, std::back_inserter(unread));
    std::ranges::set_difference(read, withTexts, std::back_inserter(unknown));
    EXPECT_TRUE(unread.empty()) << "trees with texts read on no screen: " << ::testing::PrintToString(unread);
    EXPECT_TRUE(unknown.empty()) << "trees listed that hold no text: " << ::testing::PrintToString(unknown);
}

INSTANTIATE_TEST_SUITE_P(DriveSides, ScreenTexts, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Left" : "Right"; });
}  // namespace
