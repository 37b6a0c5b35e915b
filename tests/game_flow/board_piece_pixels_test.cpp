// Every built-in level, career and timed, as the game shows it in either drive side, measured
// by the pixels the game draws: each car-port and spray-shop, drawn alone offscreen, is carried
// to where the board stands while the level is played (a tutorial's board included). No pixel
// of a piece lies off the playfield (outside the window, on the side panel or under the arrow
// bar), no two pieces share more than the few pixels where their rims touch, and the timed
// banners at rest cover no car-port.
#include <algorithm>
#include <iostream>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "board_pixels_fixture.h"
#include "game/core/game_globals.h"
#include "game/core/title_banner_places.h"
#include "game/gui_names.h"
#include "game/play/board_arrows.h"
#include "game/play/board_placement.h"
#include "game/timed/timed_banner_rest.h"
#include "game/tutorial/tutorial_steps.h"
#include "gui/gui_element.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "gui/transition_player.h"
#include "game/data/game_data.h"
#include "model/board.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/level_centring.h"
#include "model/level_bank.h"
#include "model/spray_shop.h"

namespace {
constexpr int kTouchingRim = 12;    // pixels two pieces side by side may share where their rims meet
constexpr int kTimedRotation = 8;   // the timed levels played in turn; then the tutorial's

// A screen pixel as one number, so that two pieces' pixels compare as sorted lists; the
// pieces may reach off the window.
constexpr int kReach = 256, kRowSpan = 2048;
int pixelCode(int x, int y) { return (y + kReach) * kRowSpan + x + kReach; }
int codeX(int code) { return code % kRowSpan - kReach; }
int codeY(int code) { return code / kRowSpan - kReach; }

struct Piece {
    std::string name;
    std::vector<int> pixels;  // sorted codes
};

Piece carried(std::string name, const PieceMask& mask, int tileX, int tileY) {
    Piece p{std::move(name), {}};
    const int x0 = gBoardOffsetX + tileX * kTileUnits, y0 = gBoardOffsetY + tileY * kTileScreenHeight;
    for (const PixelOffset& o : mask) p.pixels.push_back(pixelCode(x0 + o.dx, y0 + o.dy));
    std::sort(p.pixels.begin(), p.pixels.end());
    return p;
}

int shared(const Piece& a, const Piece& b) {
    int n = 0;
    for (auto i = a.pixels.begin(), j = b.pixels.begin(); i != a.pixels.end() && j != b.pixels.end();)
        if (*i < *j) ++i;
        else if (*j < *i) ++j;
        else ++n, ++i, ++j;
    return n;
}

// What of a piece lies off the playfield, side by side.
std::string cutOf(const Piece& p) {
    int left = 0, right = 0, top = 0, bottom = 0;
    for (const int code : p.pixels) {
        const int x = codeX(code), y = codeY(code);
        left += x < 0;
        right += x >= kPlayfieldWidth;
        top += y < 0;
        bottom += y >= kArrowBarTop;
    }
    std::string out;
    const auto add = [&out](int n, const char* where) {
        if (n) out += (out.empty() ? "" : ", ") + std::to_string(n) + " px " + where;
    };
    add(left, "left of the window");
    add(right, "on the side panel");
    add(top, "above the window");
    add(bottom, "under the arrow bar");
    return out;
}

class BoardPiecePixels : public BoardPixelsFixture {
protected:
    std::vector<Piece> piecesOf(const Level& level, bool timed) {
        std::vector<Piece> pieces;
        for (int i = 0; i < level.carPortCount; ++i) {
            const CarPort& p = *level.carPorts[i];
            pieces.push_back(carried(named("car-port", p.tileX, p.tileY), masks->carPort(p, timed), p.tileX, p.tileY));
        }
        for (int i = 0; i < level.sprayShopCount; ++i) {
            const SprayShop& s = *level.sprayShops[i];
            pieces.push_back(carried(named("spray-shop", s.tileX, s.tileY), masks->sprayShop(s), s.tileX, s.tileY));
        }
        return pieces;
    }

    struct Faults {
        std::vector<std::string> cut, covered;
    };
    // The faults of the bank's level, made current and placed as the game plays it.
    Faults faults(LevelBank& bank, int index) {
        const bool timed = &bank == gTimedModeBank;
        Level& level = *bank.levels[index];
        setCurrentLevel(&level, true);
        placeBoardForPlay(&bank, timed && index == kTimedTutorialLevel);
        const std::vector<Piece> pieces = piecesOf(level, timed);
        Faults out;
        for (const Piece& p : pieces)
            if (const std::string cut = cutOf(p); !cut.empty()) out.cut.push_back(p.name + ": " + cut);
        for (size_t i = 0; i < pieces.size(); ++i)
            for (size_t j = i + 1; j < pieces.size(); ++j)
                if (const int n = shared(pieces[i], pieces[j]); n > kTouchingRim)
                    out.covered.push_back(pieces[i].name + " and " + pieces[j].name + " share " + std::to_string(n) + " px");
        return out;
    }

    // Each built-in level's faults of one kind, reported; the names of the levels that have any.
    std::set<std::string> levelsWith(std::vector<std::string> Faults::*kind, const char* what) {
        std::vector<std::pair<std::string, LevelBank*>> banks;
        for (int b = 0; b < gBuiltInBankCount; ++b) banks.push_back({"bank " + std::to_string(b), gBuiltInBanks[b]});
        banks.push_back({"timed bank", gTimedModeBank});
        std::set<std::string> names;
        int levels = 0;
        for (const auto& [bankName, bank] : banks)
            for (int i = 0; i < bank->levelCount; ++i, ++levels) {
                const std::vector<std::string> found = faults(*bank, i).*kind;
                if (found.empty()) continue;
                const std::string name = bank->levels[i]->name.text();
                names.insert(name);
                std::string all;
                for (const std::string& f : found) all += "\n  " + f;
                faultText[name] = bankName + " level " + std::to_string(i) + " \"" + name + "\" (" +
                                  (GetParam() ? "left" : "right") + "):" + all;
            }
        std::cout << names.size() << " of " << levels << " levels show a piece " << what << " (" << masks->drawings()
                  << " drawings)\n";
        EXPECT_EQ(levels, 148);
        return names;
    }

    std::map<std::string, std::string> faultText;
};

TEST_P(BoardPiecePixels, EveryBuiltInLevelShowsEachPieceWhole) {
    for (const std::string& name : levelsWith(&Faults::cut, "cut")) ADD_FAILURE() << faultText[name];
}

TEST_P(BoardPiecePixels, EveryBuiltInLevelShowsItsPiecesApart) {
    for (const std::string& name : levelsWith(&Faults::covered, "covered by another")) ADD_FAILURE() << faultText[name];
}

// A timed banner resting over the board (the level's "Go!", a bonus event's) covers no
// car-port of a level of the timed rotation or of the tutorial: neither its lamps nor the
// request indicator the player watches.
TEST_P(BoardPiecePixels, TheTimedBannersAtRestCoverNoCarPort) {
    struct Banner {
        int transition, tree;
        const char* name;
    };
    std::vector<int> played(kTimedRotation);
    std::iota(played.begin(), played.end(), 0);
    played.push_back(kTimedTutorialLevel);
    for (const Banner b : {Banner{GuiName::TimedLevelIntro, GuiName::TimedBannerB, "the level's opening banner"},
                           Banner{GuiName::TimedBannerIn, GuiName::TimedBannerA, "the bonus banner"}})
        for (const int i : played) {
            Level& level = *gTimedModeBank->levels[i];
            setCurrentLevel(&level, true);
            placeBoardForPlay(gTimedModeBank, i == kTimedTutorialLevel);
            startTimedBanner(*game().transitionPlayer, b.transition, b.tree);
            runner->runFor(800);
            GuiElement& banner = *gGuiResources->elementTrees.at(b.tree);
            const std::string what = std::string(b.name) + " over timed level " + std::to_string(i) + " \"" +
                                     level.name.text() + "\" (" + (GetParam() ? "left" : "right") + ")";
            ASSERT_GE(banner.absoluteY, 0.0f) << what << ": not at rest on the board";
            const CanvasArea screen{0, 0, kWidth, kHeight};
            const std::vector<bool> drawn = drawnPixels(gl, kWidth, kHeight, screen, {[&banner](Renderer& r) {
                                                            r.setDepth(0.2f);
                                                            banner.draw(r);
                                                        }});
            ASSERT_GT(std::count(drawn.begin(), drawn.end(), true), 1000) << what << ": not drawn";
            for (const Piece& p : piecesOf(level, true)) {
                if (p.name.rfind("car-port", 0) != 0) continue;
                const int covered = int(std::count_if(p.pixels.begin(), p.pixels.end(), [&](int code) {
                    const int x = codeX(code), y = codeY(code);
                    return x >= 0 && y >= 0 && x < kWidth && y < kHeight && drawn[size_t(y) * kWidth + x];
                }));
                EXPECT_EQ(covered, 0) << what << ": the " << p.name << " (banner at " << banner.absoluteX << ", " << banner.absoluteY << ")";
            }
            game().transitionPlayer->stop(gGuiResources->transition(b.transition));
        }
}

// Which pixels of a band of screen rows are drawn, with their sums over the rectangles from the
// band's top-left corner, so that whether a rectangle holds one is read in four steps.
class DrawnBand {
public:
    DrawnBand(const std::vector<bool>& drawn, int top, int width, int rows) : top(top), width(width), rows(rows) {
        sums.assign(size_t(width + 1) * (rows + 1), 0);
        for (int y = 0; y < rows; ++y)
            for (int x = 0, line = 0; x < width; ++x) {
                line += drawn[size_t(y) * width + x];
                at(x + 1, y + 1) = at(x + 1, y) + line;
            }
    }
    // Whether a drawn pixel lies in the screen rectangle [x0, x1) x [y0, y1).
    bool anyIn(int x0, int y0, int x1, int y1) const {
        x0 = std::clamp(x0, 0, width), x1 = std::clamp(x1, x0, width);
        y0 = std::clamp(y0 - top, 0, rows), y1 = std::clamp(y1 - top, y0, rows);
        return at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) > 0;
    }

private:
    int& at(int x, int y) { return sums[size_t(y) * (width + 1) + x]; }
    int at(int x, int y) const { return sums[size_t(y) * (width + 1) + x]; }
    int top, width, rows;
    std::vector<int> sums;
};

// The title banner of every career level past the tutorials, its name and subtitle strips
// drawn where they rest over the board as it is played, stays more than kClearance pixels clear
// of the level's car-ports (lamp boxes and all) and spray-shops, and off the square in the
// middle of each junction where the player looks for its arrow.
TEST_P(BoardPiecePixels, EveryLevelsTitleBannerRestsClearOfItsPieces) {
    constexpr int kClearance = 2;
    constexpr int kArrowInsetX = 16, kArrowInsetY = 8, kArrowSize = 32;  // where a junction's arrow is drawn
    GuiElement* name = game().elements.levelNameBanner;
    GuiElement* subtitle = game().elements.subtitleBanner;
    auto* subtitleText = static_cast<TextElement*>(subtitle->firstChild->nextSibling);
    int checked = 0;
    for (int b = 1; b < gBuiltInBankCount; ++b)
        for (int i = 0; i < gBuiltInBanks[b]->levelCount; ++i, ++checked) {
            Level& level = *gBuiltInBanks[b]->levels[i];
            setCurrentLevel(&level, true);
            placeBoardForPlay(gBuiltInBanks[b], false);
            game().updateLevelCaption();
            const BannerPlaces at = placeTitleBanner(name, subtitle, subtitleText);
            const bool withSubtitle = level.subtitle.length() > 0;
            name->rect.x = at.name.x;
            name->rect.y = at.name.y;
            subtitle->rect.x = at.subtitle.x;
            subtitle->rect.y = at.subtitle.y;
            name->update(0);
            subtitle->update(0);
            // Only the rows the strips stand on are read back.
            const float top = std::min(at.name.y, withSubtitle ? at.subtitle.y : at.name.y);
            const float bottom = std::max(at.name.y + name->rect.h, withSubtitle ? at.subtitle.y + subtitle->rect.h : 0.0f);
            const int y0 = std::clamp(int(top) - 2, 0, kHeight), y1 = std::clamp(int(bottom) + 2, y0, kHeight);
            const CanvasArea rows{0, y0, kWidth, y1 - y0};
            const std::vector<bool> drawn = drawnPixels(gl, kWidth, kHeight, rows, {[&](Renderer& r) {
                                                            r.setDepth(0.2f);
                                                            name->draw(r);
                                                            if (withSubtitle) subtitle->draw(r);
                                                        }});
            const std::string what = "bank " + std::to_string(b) + " level " + std::to_string(i) + " \"" +
                                     level.name.text() + "\" (" + (GetParam() ? "left" : "right") + ")";
            ASSERT_GT(std::count(drawn.begin(), drawn.end(), true), 1000) << what << ": no banner drawn";
            const DrawnBand band(drawn, y0, kWidth, rows.h);
            for (const Piece& p : piecesOf(level, false)) {
                const int near = int(std::count_if(p.pixels.begin(), p.pixels.end(), [&](int code) {
                    const int x = codeX(code), y = codeY(code);
                    return band.anyIn(x - kClearance, y - kClearance, x + kClearance + 1, y + kClearance + 1);
                }));
                EXPECT_EQ(near, 0) << what << ": the title banner over or against the " << p.name;
            }
            for (int t = 0; t < kTileCount; ++t) {
                if (!isJunctionTile(level.tiles[t])) continue;
                const int x = gBoardOffsetX + t % kBoardColumns * kTileUnits + kArrowInsetX;
                const int y = gBoardOffsetY + t / kBoardColumns * kTileScreenHeight + kArrowInsetY;
                EXPECT_FALSE(band.anyIn(x, y, x + kArrowSize, y + kArrowSize))
                    << what << ": the title banner over the arrow's place of the "
                    << named("junction", t % kBoardColumns, t / kBoardColumns);
            }
        }
    EXPECT_EQ(checked, 130);
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(DriveSides, BoardPiecePixels, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });
