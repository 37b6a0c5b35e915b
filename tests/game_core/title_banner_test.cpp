// The title banner of every built-in level, on both drive sides: the level's name and subtitle
// come to rest on the board, clear of each other and of the level's car-ports and spray-shops,
// each text inside its strip.
#include <string>

#include "game/core/title_banner_places.h"
#include "model/car_port.h"
#include "model/spray_shop.h"
#include "play_fixture.h"
#include "render/bitmap_font.h"

namespace {
struct Box {
    float x0, y0, x1, y1;
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

// The pictures of the board's objects as they are drawn, on the playfield at the board's
// centring offset: a car-port's body cell stands 9 pixels above its tile; a spray-shop's strip
// is 83 pixels wide, 10 left of the tile.
Box carPortBox(const CarPort& p) {
    const float x = gBoardOffsetX + p.tileX * 64.0f, y = gBoardOffsetY + p.tileY * 48.0f;
    return {x, y - 9, x + 64, y + 49};
}
Box sprayShopBox(const SprayShop& s) {
    const bool eastWest = (s.direction & 1) != 0;
    const float x = gBoardOffsetX + s.tileX * 64.0f, top = gBoardOffsetY + s.tileY * 48.0f - 9 + (eastWest ? -8 : 6);
    return {x - 10, top, x + 73, top + (eastWest ? 63 : 55)};
}

class TitleBanner : public PlayFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(TitleBanner, EveryLevelsNameAndSubtitleRestClearOfItsCarPortsAndOfEachOther) {
    game().handleCommand(GetParam() ? 153 : 154);  // the drive-side option
    GuiElement* name = game().elements.levelNameBanner;
    GuiElement* subtitle = game().elements.subtitleBanner;
    int checked = 0;
    for (int b = 1; b < gBuiltInBankCount; ++b)
        for (int l = 0; l < gBuiltInBanks[b]->levelCount; ++l) {
            Level* level = gBuiltInBanks[b]->levels[l];
            const std::string where = std::string(level->name.text()) + " (bank " + std::to_string(b) + ")";
            setCurrentLevel(level, true);
            game().updateLevelCaption();
            const auto* subtitleText = static_cast<TextElement*>(subtitle->firstChild->nextSibling);
            const BannerPlaces at = placeTitleBanner(name, subtitle, const_cast<TextElement*>(subtitleText));
            const auto strip = [](const GuiElement* e, BannerPlace p) { return Box{p.x, p.y, p.x + e->rect.w, p.y + e->rect.h}; };
            const Box strips[2] = {strip(name, at.name), strip(subtitle, at.subtitle)};
            const GuiElement* hosts[2] = {name, subtitle};
            const bool shown[2] = {true, level->subtitle.length() > 0};
            for (int k = 0; k < 2; ++k) {
                if (!shown[k]) continue;
                const Box& s = strips[k];
                EXPECT_TRUE(s.x0 >= 0 && s.y0 >= 0 && s.x1 <= 512 && s.y1 <= 432) << where << ": strip " << k << " off the board";
                const auto* text = static_cast<const TextElement*>(hosts[k]->firstChild->nextSibling);
                text->font->wrapLines(text->text, 1.0f, (text->textFlags & TextFlag::Wrap) ? text->rect.w : 0.0f);
                for (int line = 0; line < gTextLineCount; ++line)
                    EXPECT_LE(gTextLines[line].width, hosts[k]->rect.w) << where << ": \"" << text->text << "\"";
                EXPECT_LE(float(gTextLineCount * text->font->lineHeight), hosts[k]->rect.h) << where << ": \"" << text->text << "\"";
                for (int i = 0; i < level->carPortCount; ++i)
                    EXPECT_FALSE(s.overlaps(carPortBox(*level->carPorts[i])))
                        << where << ": \"" << text->text << "\" lies on the car-port at " << int(level->carPorts[i]->tileX)
                        << ", " << int(level->carPorts[i]->tileY);
                for (int i = 0; i < level->sprayShopCount; ++i)
                    EXPECT_FALSE(s.overlaps(sprayShopBox(*level->sprayShops[i])))
                        << where << ": \"" << text->text << "\" lies on a spray-shop";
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
