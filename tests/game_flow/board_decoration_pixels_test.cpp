// Every built-in level, career and timed, in either drive side: no decoration is drawn over a
// car-port or a spray-shop, measured by the pixels the game draws. Where a decoration's own
// pixels meet a piece's, the two are drawn together in the order of the game's level pass,
// and the piece's opaque pixels the decoration changes are the ones it hides. Ground
// decorations lie under the pieces, drawn before them, and are left out.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "board_pixels_fixture.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "model/board.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/scenery_catalogue.h"
#include "model/spray_shop.h"

namespace {
constexpr int kSoftRimOverAPiece = 12;  // pixels a decoration's soft rim may lay over a piece's edge

struct Bounds {
    int left, top, right, bottom;  // right and bottom exclusive
    bool meets(const Bounds& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

Bounds boundsOf(const PieceMask& mask, int x, int y) {
    Bounds b{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
    for (const PixelOffset& o : mask) {
        b.left = std::min(b.left, x + o.dx);
        b.top = std::min(b.top, y + o.dy);
        b.right = std::max(b.right, x + o.dx + 1);
        b.bottom = std::max(b.bottom, y + o.dy + 1);
    }
    return b;
}

class BoardDecorationPixels : public BoardPixelsFixture {
protected:
    // The decorations of the level drawn over one of its pieces, by how much.
    std::vector<std::string> faults(const Level& level, bool timed) {
        std::vector<std::string> out;
        for (int g = 0; g < level.sceneryGroupCount; ++g) {
            const SceneryGroup& group = *level.sceneryGroups[g];
            if (group.type >= kSceneryTypeCount) continue;
            if (!gSceneryTypes[group.type].upperLayer && !isOverheadSceneryType(group.type)) continue;
            for (int k = 0; k < group.count; ++k) {
                const SceneryPoint pt = group.points[k];
                const PieceMask& drawn = masks->decoration(group.type, pt.x);
                const Bounds around = boundsAt(drawn, std::abs(pt.x), pt.y);
                ++measured;
                const auto check = [&](const PieceMask& piece, int tileX, int tileY, const std::string& name, auto hidden) {
                    if (!around.meets(boundsAt(piece, tileX * kTileUnits, tileY * kTileScreenHeight)) ||
                        !masks->meet(piece, tileX, tileY, drawn, pt))
                        return;
                    if (const int n = hidden(); n > kSoftRimOverAPiece)
                        out.push_back("decoration " + std::to_string(group.type) + " at (" + std::to_string(pt.x) + ", " +
                                      std::to_string(pt.y) + ") hides " + std::to_string(n) + " px of the " + name);
                };
                for (int i = 0; i < level.carPortCount; ++i) {
                    const CarPort& p = *level.carPorts[i];
                    check(masks->carPort(p, timed), p.tileX, p.tileY, named("car-port", p.tileX, p.tileY),
                          [&] { return masks->hiddenPixels(p, timed, group.type, pt); });
                }
                for (int i = 0; i < level.sprayShopCount; ++i) {
                    const SprayShop& s = *level.sprayShops[i];
                    check(masks->sprayShop(s), s.tileX, s.tileY, named("spray-shop", s.tileX, s.tileY),
                          [&] { return masks->hiddenPixels(s, group.type, pt); });
                }
            }
        }
        return out;
    }

    // The mask's bounds with its offset (0, 0) at (x, y); each mask's measured once.
    Bounds boundsAt(const PieceMask& mask, int x, int y) {
        auto found = bounds.find(&mask);
        if (found == bounds.end()) found = bounds.emplace(&mask, boundsOf(mask, 0, 0)).first;
        const Bounds& b = found->second;
        return {b.left + x, b.top + y, b.right + x, b.bottom + y};
    }

    std::map<const PieceMask*, Bounds> bounds;
    int measured = 0;
};

TEST_P(BoardDecorationPixels, NoDecorationOfABuiltInLevelStandsOverAPiece) {
    std::vector<std::pair<std::string, LevelBank*>> banks;
    for (int b = 0; b < gBuiltInBankCount; ++b) banks.push_back({"bank " + std::to_string(b), gBuiltInBanks[b]});
    banks.push_back({"timed bank", gTimedModeBank});
    int levels = 0;
    std::set<std::string> faulty;
    for (const auto& [bankName, bank] : banks)
        for (int i = 0; i < bank->levelCount; ++i, ++levels) {
            const Level& level = *bank->levels[i];
            const std::vector<std::string> found = faults(level, bank == gTimedModeBank);
            if (found.empty()) continue;
            const std::string name = level.name.text();
            faulty.insert(name);
            std::string all = bankName + " level " + std::to_string(i) + " \"" + name + "\" (" +
                              (GetParam() ? "left" : "right") + "):";
            for (const std::string& f : found) all += "\n  " + f;
            ADD_FAILURE() << all;
        }
    std::cout << faulty.size() << " of " << levels << " levels show a decoration over a piece; " << measured
              << " decorations measured (" << masks->drawings() << " drawings)\n";
    EXPECT_EQ(levels, 148);
}

// The level designer keeps its decorations off the pieces by each piece's drawn bounds, by
// facing (in either drive side): its table holds the bounds the game draws the pieces with (a
// car-port with every lamp and sign it may show, a spray-shop with both sides' signs) and the
// bounds of their lamps laid beneath every upper decoration; every piece of a built-in level
// lies within them.
TEST_P(BoardDecorationPixels, TheLevelDesignerKnowsEachPieceByItsDrawnBounds) {
    std::ifstream designer(CORVANEL_LEVEL_DESIGNER);
    ASSERT_TRUE(designer) << CORVANEL_LEVEL_DESIGNER;
    const std::regex row(R"re(\("((?:car-port|spray-shop)(?: lamps)?)", "(\w+)"\): \((-?\d+), (-?\d+), (-?\d+), (-?\d+)\))re");
    std::map<std::string, Bounds> table;
    std::smatch m;
    for (std::string line; std::getline(designer, line);)
        if (std::regex_search(line, m, row))
            table[m[1].str() + " " + m[2].str()] = {std::stoi(m[3]), std::stoi(m[4]), std::stoi(m[5]), std::stoi(m[6])};
    const char* facings[] = {"east", "south", "west", "north"};  // by direction
    const auto same = [](const Bounds& a, const Bounds& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    };
    const auto text = [](const Bounds& b) {
        return "(" + std::to_string(b.left) + ", " + std::to_string(b.top) + ", " + std::to_string(b.right) + ", " +
               std::to_string(b.bottom) + ")";
    };
    std::map<std::string, Bounds> drawn;
    for (int d = 0; d < 4; ++d) {
        CarPort port;
        port.direction = uint8_t(d);
        port.tileX = port.tileY = 4;
        drawn[std::string("car-port ") + facings[d]] = boundsOf(masks->carPort(port, true), 0, 0);
        drawn[std::string("car-port lamps ") + facings[d]] = boundsOf(masks->beneathUpperDecorations(port, true), 0, 0);
        SprayShop shop;
        shop.direction = uint8_t(d);
        shop.tileX = shop.tileY = 4;
        for (SpraySide& s : shop.sides) s.fromColour = CarColour::Red, s.toColour = CarColour::Blue;
        drawn[std::string("spray-shop ") + facings[d]] = boundsOf(masks->sprayShop(shop), 0, 0);
        drawn[std::string("spray-shop lamps ") + facings[d]] = boundsOf(masks->beneathUpperDecorations(shop), 0, 0);
    }
    for (const auto& [piece, bounds] : drawn) {
        const auto row = table.find(piece);
        if (row == table.end()) {
            ADD_FAILURE() << "the level designer has no row for the " << piece << ", drawn at " << text(bounds);
            continue;
        }
        EXPECT_TRUE(same(row->second, bounds)) << piece << ": the designer has " << text(row->second)
                                                << ", the game draws " << text(bounds);
    }
    const auto within = [](const Bounds& inner, const Bounds& outer) {
        return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
    };
    std::vector<LevelBank*> banks(gBuiltInBanks, gBuiltInBanks + gBuiltInBankCount);
    banks.push_back(gTimedModeBank);
    for (LevelBank* bank : banks)
        for (int i = 0; i < bank->levelCount; ++i) {
            const Level& level = *bank->levels[i];
            for (int k = 0; k < level.carPortCount; ++k) {
                const CarPort& p = *level.carPorts[k];
                const std::string piece = std::string("car-port ") + facings[p.direction & 3];
                const Bounds b = boundsOf(masks->carPort(p, bank == gTimedModeBank), 0, 0);
                EXPECT_TRUE(within(b, drawn[piece])) << level.name.text() << ": a " << piece << " drawn at " << text(b);
            }
            for (int k = 0; k < level.sprayShopCount; ++k) {
                const SprayShop& s = *level.sprayShops[k];
                const std::string piece = std::string("spray-shop ") + facings[s.direction & 3];
                const Bounds b = boundsOf(masks->sprayShop(s), 0, 0);
                EXPECT_TRUE(within(b, drawn[piece])) << level.name.text() << ": a " << piece << " drawn at " << text(b);
            }
        }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(DriveSides, BoardDecorationPixels, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });
