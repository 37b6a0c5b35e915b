// The title banner of every built-in level, on both drive sides: the level's name and subtitle
// come to rest on the board, clear of each other, each text inside its strip. (That they rest
// clear of the pieces is measured on the drawn pixels, with the other board pictures.)
#include <string>

#include "game/core/title_banner_places.h"
#include "play_fixture.h"
#include "render/bitmap_font.h"

namespace {
// The comparisons are strict, so strips that only share an edge don't overlap: x1 = 10 against
// o.x0 = 10 gives 10 < 10, which is false.
struct Box {
    float x0, y0, x1, y1;
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

class TitleBanner : public PlayFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(TitleBanner, EveryLevelsNameAndSubtitleRestOnTheBoardClearOfEachOther) {
    // true sends command 153, the instance named KeepingLeft, and false sends 154.
    game().handleCommand(GetParam() ? 153 : 154);  // the drive-side option
    GuiElement* name = game().elements.levelNameBanner;
    GuiElement* subtitle = game().elements.subtitleBanner;
    int checked = 0;
    // Bank 0 is skipped. Every level of the other built-in banks is checked, and more than 100
    // must be checked for each drive side.
    for (int b = 1; b < gBuiltInBankCount; ++b)
        for (int l = 0; l < gBuiltInBanks[b]->levelCount; ++l) {
            Level* level = gBuiltInBanks[b]->levels[l];
            const std::string where = std::string(level->name.text()) + " (bank " + std::to_string(b) + ")";
            // The level is made current and its caption updated first, so the banners hold this
            // level's texts when they are placed.
            setCurrentLevel(level, true);
            game().updateLevelCaption();
            const auto* subtitleText = static_cast<TextElement*>(subtitle->firstChild->nextSibling);
            // The subtitle's text is its host's second child, the same child read for each banner
            // below.
            const BannerPlaces at = placeTitleBanner(name, subtitle, const_cast<TextElement*>(subtitleText));
            const auto strip = [](const GuiElement* e, BannerPlace p) { return Box{p.x, p.y, p.x + e->rect.w, p.y + e->rect.h}; };
            const Box strips[2] = {strip(name, at.name), strip(subtitle, at.subtitle)};
            const GuiElement* hosts[2] = {name, subtitle};
            // The name is always checked. The subtitle is checked only when the level has one, and
            // only then must the two strips stay clear of each other.
            const bool shown[2] = {true, level->subtitle.length() > 0};
            for (int k = 0; k < 2; ++k) {
                if (!shown[k]) continue;
                const Box& s = strips[k];
                // The strip is the host's size at its placed corner, and it must lie within the
                // 512 by 432 board.
                EXPECT_TRUE(s.x0 >= 0 && s.y0 >= 0 && s.x1 <= 512 && s.y1 <= 432) << where << ": strip " << k << " off the board";
                const auto* text = static_cast<const TextElement*>(hosts[k]->firstChild->nextSibling);
                // Fills gTextLines and gTextLineCount, wrapping at the text's width only when its
                // Wrap flag is set and at 0 otherwise. Every line must fit the host's width, and
                // all lines its height: 3 lines of height 12 need 36.
                text->font->wrapLines(text->text, 1.0f, (text->textFlags & TextFlag::Wrap) ? text->rect.w : 0.0f);
                for (int line = 0; line < gTextLineCount; ++line)
                    EXPECT_LE(gTextLines[line].width, hosts[k]->rect.w) << where << ": \"" << text->text << "\"";
                EXPECT_LE(float(gTextLineCount * text->font->lineHeight), hosts[k]->rect.h) << where << ": \"" << text->text << "\"";
            }
            if (shown[1]) {
                EXPECT_FALSE(strips[0].overlaps(strips[1])) << where << ": the name lies on the subtitle";
            }
            ++checked;
        }
    EXPECT_GT(checked, 100);
}

INSTANTIATE_TEST_SUITE_P(BothSides, TitleBanner, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "KeepingLeft" : "KeepingRight"; });
}  // namespace
