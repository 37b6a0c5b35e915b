// The editor's colour palettes as the player reads them, on frames the game draws through
// the OpenGL renderer on an offscreen Mesa context: under each column of the car-port
// panel's palettes lies the colour that a click there adds, and the queue draws it back;
// each swatch of the arrow toolbar makes an arrow of the colour it shows, in the dialog's
// slot, in the toolbar, and as the hint dialog's icon, and the toolbar marks only what is
// chosen; each colour the spray-shop panel's buttons step shows on a sign under its button
// and on the lamp level with it beside it; the edit screen's stars show the rating given.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "drawn_flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/data/game_constants.h"
#include "game/draw/colour_table.h"
#include "game/gui_names.h"
#include "game/play/board_arrows.h"
#include "game/widgets/arrow_palette_element.h"
#include "game/widgets/car_port_panel_element.h"
#include "game/widgets/colour_queue.h"
#include "game/widgets/hint_panel_element.h"
#include "game/widgets/spray_shop_panel_element.h"
#include "game/widgets/widget_helpers.h"
#include "gui/button_element.h"
#include "gui/image_element.h"
#include "gui/text_element.h"
#include "model/board.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/spray_shop.h"

namespace {
namespace GC = GameConstant;

// A patch of one colour on the frame: its box and how many of its pixels show the colour.
struct Blob {
    int left, top, right, bottom;  // inclusive
    int pixels;
    float middleX() const { return (left + right) * 0.5f; }
    float middleY() const { return (top + bottom) * 0.5f; }
};

// The patches of at least minPixels pixels, 4-connected, inside the box (x, y, w, h), whose
// pixels lie within 40 per channel of the tint: lamps and signs drawn in it.
std::vector<Blob> blobsOf(const FramePixels& f, int x, int y, int w, int h, ArgbColour tint, int minPixels) {
    const auto shows = [&](int px, int py) {
        if (!f.inside(px, py)) return false;
        for (int i = 0; i < 3; ++i)
            if (std::abs(channel(f.at(px, py), i) - int((tint >> (16 - 8 * i)) & 0xFF)) > 40) return false;
        return true;
    };
    std::vector<char> seen(size_t(w) * h);
    std::vector<Blob> blobs;
    for (int sy = 0; sy < h; ++sy)
        for (int sx = 0; sx < w; ++sx) {
            if (seen[size_t(sy) * w + sx] || !shows(x + sx, y + sy)) continue;
            Blob b{sx, sy, sx, sy, 0};
            std::vector<std::pair<int, int>> open{{sx, sy}};
            seen[size_t(sy) * w + sx] = 1;
            while (!open.empty()) {
                const auto [cx, cy] = open.back();
                open.pop_back();
                ++b.pixels;
                b.left = std::min(b.left, cx), b.right = std::max(b.right, cx);
                b.top = std::min(b.top, cy), b.bottom = std::max(b.bottom, cy);
                for (const auto& [nx, ny] : {std::pair{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}})
                    if (nx >= 0 && ny >= 0 && nx < w && ny < h && !seen[size_t(ny) * w + nx] && shows(x + nx, y + ny)) {
                        seen[size_t(ny) * w + nx] = 1;
                        open.push_back({nx, ny});
                    }
            }
            if (b.pixels >= minPixels) blobs.push_back({b.left + x, b.top + y, b.right + x, b.bottom + y, b.pixels});
        }
    return blobs;
}

class EditorPalettePixels : public DrawnFlowFixture {
protected:
    static int paintOf(const FramePixels& f, const GuiElement& e, int inset, const FramePixels* before = nullptr) {
        return paintIn(f, int(e.absoluteX) + inset, int(e.absoluteY) + inset, int(e.rect.w) - 2 * inset,
                       int(e.rect.h) - 2 * inset, before);
    }
    void moveOnto(const GuiElement& e) { runner->moveTo(int(e.absoluteX + e.rect.w / 2), int(e.absoluteY + e.rect.h / 2)); }

    // A built-in level with a car-port and room in its toolbar, in the first user bank's first
    // slot, open in the editor.
    void editALevelWithACarPort() {
        editALevel([](const Level& l) { return l.carPortCount > 0 && l.arrowCount <= kPaletteSlots - kPaletteSwatches; });
    }
    // Each column of the palette: the colour drawn under it, the one its click adds to the
    // queue, and the one the queue then draws for that car, all the same.
    void clickEveryColumn(int palette, bool receive, const char* page) {
        const CarPortPanelElement& panel = *game().carPortPanel;
        const GuiElement* columns = runner->element(palette);
        ASSERT_NE(columns, nullptr);
        const float pitch = float(gameConstant(GC::QueuePitch));
        int column = 0;
        for (const GuiElement* swatch = columns->firstChild; swatch; swatch = swatch->nextSibling, ++column) {
            const int shown = paintOf(frame(), *swatch, 6);
            clickAt(swatch, 100);
            const int length = receive ? panel.edited.receiveLength : panel.edited.sendLength;
            const int added = receive ? queueColour(panel.edited.receiveColours, length - 1)
                                      : queueColour(panel.edited.sendColours, length - 1);
            EXPECT_EQ(shown, added) << page << " column " << column << " shows one colour and adds another";
            // The newest car: last in the expected queue, first in the sent one (drawn newest first).
            const FramePixels after = frame("palette-" + std::string(page) + "-" + std::to_string(column));
            const GuiElement& host = *panel.parent;
            const int x = int(float(gameConstant(GC::QueueX)) + host.absoluteX + pitch * (receive ? length - 1 : 0));
            int y = int(host.absoluteY + 4) + (isDriveOnLeft() ? 0 : 18);
            if (receive) y += isDriveOnLeft() ? 18 : -18;
            EXPECT_EQ(paintIn(after, x + 10, y + 10, 12, 12), added) << page << " queue draws car " << length - 1;
        }
        EXPECT_EQ(column, kPaletteColumns);
    }
};

TEST_P(EditorPalettePixels, EachCarPortSwatchAddsTheColourItShowsAndTheQueueDrawsItBack) {
    editALevelWithACarPort();
    const CarPort& port = *gCurrentLevel->carPorts[0];
    rightPressTile(port.tileX, port.tileY);
    ASSERT_TRUE(runner->isAttached(GuiName::CarPortDialog));
    ASSERT_TRUE(settle());
    clickEveryColumn(GuiName::SendPalette, false, "send");
    ASSERT_TRUE(click(GuiName::CarPortReceiveTab, 300));
    clickEveryColumn(GuiName::ReceivePalette, true, "expect");
}

TEST_P(EditorPalettePixels, EachArrowSwatchMakesAnArrowOfTheColourItShowsWhereverItIsDrawn) {
    editALevelWithACarPort();
    ASSERT_TRUE(clickLabelled("Arrows"));
    ASSERT_TRUE(settle());
    ArrowPaletteElement& palette = *game().arrowPalette;
    std::vector<int> emptySlots;
    for (int i = 0; i < kPaletteSlots; ++i)
        if (!palette.slotHoldsArrow(i)) emptySlots.push_back(i);
    ASSERT_GE(emptySlots.size(), size_t(kPaletteSwatches));

    std::vector<int> made;  // the colour set of each arrow added, in slot order
    for (int j = 0; j < kPaletteSwatches; ++j) {
        const int shown = paintOf(frame(), *palette.colourSwatches[j], 6);
        EXPECT_NE(shown, 0) << "swatch " << j << " shows no car colour";
        clickAt(palette.colourSwatches[j], 100);
        clickAt(palette.directionTabs[0], 100);
        const GuiElement& slot = *palette.slotButtons[emptySlots[j]];
        moveOnto(slot);
        const FramePixels before = frame();
        clickAt(&slot, 100);
        ASSERT_TRUE(palette.slotHoldsArrow(emptySlots[j]));
        const int set = palette.pieces[emptySlots[j]].colourSet;
        EXPECT_EQ(set, shown) << "swatch " << j << " makes an arrow of another colour";
        EXPECT_EQ(paintOf(frame("palette-arrow-" + std::to_string(j)), slot, 4, &before), set) << "slot of swatch " << j;
        made.push_back(set);
    }
    const FramePixels beforeOk = frame();
    ASSERT_TRUE(clickLabelled("OK"));
    ASSERT_TRUE(settle());

    // The toolbar under the board shows each new arrow in its colour.
    Level& level = *gCurrentLevel;
    const FramePixels toolbar = frame("palette-toolbar");
    const int first = level.arrowCount - kPaletteSwatches;
    ASSERT_GE(first, 0);
    for (int k = 0; k < kPaletteSwatches; ++k) {
        const ArrowPiece& arrow = *level.arrows[first + k];
        EXPECT_EQ(arrow.colourSet, made[k]);
        ASSERT_NE(arrow.spriteElement, nullptr);
        EXPECT_EQ(paintOf(toolbar, *arrow.spriteElement, 0, &beforeOk), made[k]) << "toolbar arrow " << k;
    }

    // The hint dialog of an arrow on the board shows it in its colour: the last one, carried
    // from the toolbar onto a junction.
    const int junction = carryArrowToAFreeJunction(level, *level.arrows[level.arrowCount - 1]);
    ASSERT_GE(junction, 0);
    ASSERT_TRUE(level.arrows[level.arrowCount - 1]->isPlaced());
    rightPressTile(junction % kBoardColumns, junction / kBoardColumns);
    ASSERT_TRUE(runner->isAttached(GuiName::HintDialog));
    ASSERT_TRUE(settle());
    EXPECT_EQ(paintOf(frame("palette-hint"), *runner->element(GuiName::HintArrowIcon), 4), made.back());
}

// Whether the frame draws the still selection frame around e: white just outside its edges,
// black outside that, along most of its border.
bool framed(const FramePixels& f, const GuiElement& e) {
    const int x = int(e.absoluteX), y = int(e.absoluteY), w = int(e.rect.w), h = int(e.rect.h);
    const auto is = [&](int px, int py, bool white) {
        if (!f.inside(px, py)) return false;
        for (int i = 0; i < 3; ++i)
            if (white ? channel(f.at(px, py), i) < 230 : channel(f.at(px, py), i) > 30) return false;
        return true;
    };
    int ringed = 0;
    for (int px = x; px < x + w - 1; ++px) ringed += (is(px, y - 1, true) && is(px, y - 2, false)) + (is(px, y + h, true) && is(px, y + h + 1, false));
    for (int py = y; py < y + h - 1; ++py) ringed += (is(x - 1, py, true) && is(x - 2, py, false)) + (is(x + w, py, true) && is(x + w + 1, py, false));
    return ringed * 10 > 8 * 2 * (w + h - 2);
}

// The Arrow Toolbar marks what is chosen and nothing else: the direction's tab framed, the
// colour's swatch framed, the tabs' arrows in that colour, and the arrow carried at the
// pointer only while both are chosen, which is when a click on a slot draws it there.
TEST_P(EditorPalettePixels, TheArrowToolbarShowsChosenOnlyWhatASlotClickWillPlace) {
    constexpr int kNone = -1;
    struct Step {
        const char* what;
        bool rightClick;
        int tab, swatch;  // clicked, or kNone
        int framedTab, markedSwatch;
        bool places;
    } steps[] = {
        {"at opening", false, kNone, kNone, kNone, kNone, false},
        {"a colour", false, kNone, 3, kNone, 3, false},
        {"a direction", false, 2, kNone, 2, 3, true},
        {"a right click", true, kNone, kNone, kNone, 3, false},
        {"another colour", false, kNone, 5, kNone, 5, false},
        {"a direction again", false, 0, kNone, 0, 5, true},
    };
    editALevel([](const Level& l) { return l.arrowCount + 6 <= kPaletteSlots; });
    ASSERT_TRUE(clickLabelled("Arrows"));
    ASSERT_TRUE(settle());
    ArrowPaletteElement& palette = *game().arrowPalette;
    // Left of the slots, clear of every part: where the carried arrow is looked for.
    const int bareX = int(palette.absoluteX) + 24, bareY = int(palette.absoluteY) + 44;
    const auto rest = [&] {
        runner->moveTo(bareX, bareY);
        runner->runFor(50);
    };
    rest();
    const FramePixels nothingCarried = frame();
    int slot = gCurrentLevel->arrowCount;
    for (const Step& s : steps) {
        if (s.rightClick) runner->rightPressAt(bareX, bareY);
        if (s.tab >= 0) clickAt(palette.directionTabs[s.tab], 100);
        if (s.swatch >= 0) clickAt(palette.colourSwatches[s.swatch], 100);
        rest();
        const FramePixels f = frame(std::string("arrow-toolbar-") + (isDriveOnLeft() ? "left-" : "right-") + std::to_string(&s - steps));
        for (int k = 0; k < kPaletteTabs; ++k) {
            EXPECT_EQ(framed(f, *palette.directionTabs[k]), k == s.framedTab) << s.what << ": tab " << k;
            const int paint = paintOf(f, *palette.directionTabs[k], 4);
            EXPECT_EQ(paint, s.markedSwatch < 0 ? 0 : paintOf(f, *palette.colourSwatches[s.markedSwatch], 6))
                << s.what << ": the arrow on tab " << k;
        }
        for (int j = 0; j < kPaletteSwatches; ++j)
            EXPECT_EQ(framed(f, *palette.colourSwatches[j]), j == s.markedSwatch) << s.what << ": swatch " << j;
        int carried = 0;  // about the pointer, but for the cursor drawn below and right of it
        for (int py = bareY - 12; py < bareY + 12; ++py)
            for (int px = bareX - 12; px < bareX + 12; ++px)
                if (px < bareX - 1 || py < bareY - 1) carried += (f.at(px, py) & 0xFFFFFF) != (nothingCarried.at(px, py) & 0xFFFFFF);
        EXPECT_EQ(carried > 40, s.places) << s.what << ": " << carried << " pixels carried at the pointer";

        // A click on an empty slot draws an arrow there only when one was carried.
        const GuiElement& button = *palette.slotButtons[slot];
        moveOnto(button);
        const FramePixels before = frame();
        clickAt(&button, 100);
        const int drawn = paintOf(frame(), button, 4, &before);
        EXPECT_EQ(drawn, s.places ? paintOf(f, *palette.colourSwatches[s.markedSwatch], 6) : 0) << s.what << ": the slot clicked";
        if (palette.slotHoldsArrow(slot)) ++slot;
    }
}

// The stars beside the level's name light as many as the rating Level Properties' OK gives,
// at once: a lit star is drawn in gold, an unlit one in grey.
TEST_P(EditorPalettePixels, TheEditScreensStarsLightTheNewRatingAsSoonAsLevelPropertiesTakesIt) {
    editALevel([](const Level& l) { return l.rating >= 3 && l.rating <= 7; });
    const auto litStars = [&](const std::string& name) {
        const FramePixels f = frame(name);
        int lit = 0;
        for (const GuiElement* star : game().elements.ratingPips) {
            int gold = 0;
            for (int py = int(star->absoluteY); py < int(star->absoluteY + star->rect.h); ++py)
                for (int px = int(star->absoluteX); px < int(star->absoluteX + star->rect.w); ++px) {
                    const uint32_t c = f.at(px, py);
                    gold += channel(c, 0) - channel(c, 2) > 60;
                }
            lit += gold >= 4;
        }
        return lit;
    };
    const int rating = gCurrentLevel->rating;
    EXPECT_EQ(litStars(""), rating) << "at opening";
    struct Step {
        int button, clicks, rating;
    } steps[] = {{GuiName::RatingPlusButton, 3, rating + 3}, {GuiName::RatingMinusButton, 2, rating + 1}};
    for (const Step& s : steps) {
        ASSERT_TRUE(click(GuiName::EditorPropertiesButton));
        for (int i = 0; i < s.clicks; ++i) ASSERT_TRUE(click(s.button, 100));
        ASSERT_TRUE(clickLabelled("OK"));
        ASSERT_TRUE(settle());
        ASSERT_EQ(gCurrentLevel->rating, s.rating);
        EXPECT_EQ(litStars("stars-" + std::to_string(s.rating) + (isDriveOnLeft() ? "-left" : "-right")), s.rating) << "after OK";
    }
}

// Clicked from no colour, each button steps its colour to one of its own; the panel then shows
// that colour twice: on the sign under the button, and on the lamp beside the sign at the
// strip's end, level with it. Its help line keeps a margin from the panel's edges.
TEST_P(EditorPalettePixels, EachSprayShopColourShowsOnTheSignUnderItsButtonAndOnTheLampLevelWithIt) {
    editALevel([](const Level& l) { return l.sprayShopCount > 0; });
    SprayShop& shop = *gCurrentLevel->sprayShops[0];
    const SprayShopPanelElement& panel = *game().sprayShopPanel;
    constexpr int kSignPixels = 60;  // a sign's face; the strip's own colour dots are smaller
    constexpr int kLampReach = 24;   // past the buttons, a lamp's width
    for (int direction : {Direction::East, Direction::North}) {
        const std::string orientation = direction == Direction::East ? "on a north-south road" : "on an east-west road";
        shop.direction = uint8_t(direction);
        for (SpraySide& side : shop.sides) side.fromColour = side.toColour = 0;
        rightPressTile(shop.tileX, shop.tileY);
        ASSERT_TRUE(runner->isAttached(GuiName::SprayShopDialog)) << orientation;
        ASSERT_TRUE(settle());
        const std::pair<const GuiElement*, int> steps[] = {
            {panel.aFromButton, CarColour::Red}, {panel.aToButton, CarColour::Green},
            {panel.bToButton, CarColour::Yellow}, {panel.bFromButton, CarColour::Blue}};
        for (const auto& [button, colour] : steps)
            for (int i = 0; i < colour; ++i) clickAt(button, 50);
        const GuiElement& dialog = *runner->element(GuiName::SprayShopDialog);
        runner->moveTo(int(dialog.absoluteX) - 40, int(dialog.absoluteY));  // the pointer off the panel
        runner->runFor(50);
        const FramePixels f = frame(std::string("spray-shop-") + (direction == Direction::East ? "east-" : "north-") +
                                    (isDriveOnLeft() ? "left" : "right"));
        // Around the buttons, as far out as a lamp reaches: clear of the dialog's own buttons.
        float left = dialog.absoluteX + dialog.rect.w, top = dialog.absoluteY + dialog.rect.h, right = 0, bottom = 0;
        for (const auto& [button, colour] : steps) {
            left = std::min(left, button->absoluteX), top = std::min(top, button->absoluteY);
            right = std::max(right, button->absoluteX + button->rect.w), bottom = std::max(bottom, button->absoluteY + button->rect.h);
        }
        const int x = int(left) - kLampReach, y = int(top) - kLampReach;
        const int w = int(right - left) + 2 * kLampReach, h = int(bottom - top) + 2 * kLampReach;
        for (const auto& [button, colour] : steps) {
            std::vector<Blob> shown = blobsOf(f, x, y, w, h, gColourTable[colour], kSignPixels);
            ASSERT_EQ(shown.size(), 2u) << "colour " << colour << " " << orientation << ": a sign and a lamp";
            std::sort(shown.begin(), shown.end(), [](const Blob& a, const Blob& b) { return a.pixels < b.pixels; });
            const Blob &sign = shown[0], &lamp = shown[1];
            EXPECT_LE(std::abs(lamp.middleY() - sign.middleY()), 1.0f)
                << "colour " << colour << " " << orientation << ": lamp rows " << lamp.top << ".." << lamp.bottom
                << ", sign rows " << sign.top << ".." << sign.bottom;
            const int gap = lamp.left > sign.right ? lamp.left - sign.right : sign.left - lamp.right;
            EXPECT_TRUE(gap > 0 && gap <= 12) << "colour " << colour << " " << orientation << ": lamp " << gap << " px beside its sign";
            const float bx = button->absoluteX, by = button->absoluteY;
            EXPECT_TRUE(sign.middleX() > bx && sign.middleX() < bx + button->rect.w && sign.middleY() > by &&
                        sign.middleY() < by + button->rect.h)
                << "colour " << colour << " " << orientation << ": its button is not over its sign";
        }
        // The help line between the shop and the buttons keeps from the panel's edges at least
        // as far as the buttons below it do.
        const GuiElement *help = nullptr, *firstButton = nullptr;
        for (const GuiElement* c = dialog.firstChild; c; c = c->nextSibling) {
            if (dynamic_cast<const TextElement*>(c)) help = c;
            if (!firstButton && dynamic_cast<const ButtonElement*>(c)) firstButton = c;
        }
        ASSERT_TRUE(help && firstButton);
        const int margin = int(firstButton->rect.x), rows = int(help->absoluteY), x0 = int(dialog.absoluteX);
        const uint32_t ground = f.at(x0 + 4, rows);
        int inkLeft = -1, inkRight = -1;
        for (int px = x0 + 4; px < x0 + int(dialog.rect.w) - 4; ++px)
            for (int py = rows; py < rows + int(help->rect.h); ++py)
                for (int i = 0; i < 3; ++i)
                    if (std::abs(channel(f.at(px, py), i) - channel(ground, i)) > 24) {
                        if (inkLeft < 0) inkLeft = px;
                        inkRight = px;
                    }
        EXPECT_GE(inkLeft - x0, margin) << "the help line " << orientation;
        EXPECT_GE(x0 + int(dialog.rect.w) - 1 - inkRight, margin) << "the help line " << orientation;
        ASSERT_TRUE(clickLabelled("Cancel"));
        ASSERT_TRUE(settle());
    }
}

INSTANTIATE_TEST_SUITE_P(DriveSides, EditorPalettePixels, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& side) { return side.param ? "Left" : "Right"; });
}  // namespace
