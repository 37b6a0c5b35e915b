// Every built-in level in both drive sides: no decoration that is drawn over the pieces stands
// on a car-port or a spray-shop, and the bonus banner at rest leaves every timed junction
// clear. (Whether each piece lies whole and apart is read off the drawn pixels, in
// board_piece_pixels_test.cpp.)
#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "board_piece_boxes.h"
#include "flow_fixture.h"
#include "game/gui_names.h"
#include "game/play/board_placement.h"
#include "game/timed/timed_banner_rest.h"
#include "game/tutorial/tutorial_steps.h"
#include "gui/gui_element.h"
#include "gui/resource_set.h"
#include "gui/transition_player.h"
#include "game/data/game_data.h"
#include "model/board.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/scenery_catalogue.h"
#include "model/spray_shop.h"

namespace {

using namespace board_boxes;

constexpr int kTimedRotation = 8;  // the timed levels played in turn; then the tutorial's

// A decoration is drawn over a piece when it is an overhead piece, or an upper-layer one whose
// bottom edge lies lower on the screen (both sort by their bottom edges); ground-layer
// decorations lie under the pieces.
bool drawnOver(int type, const Box& sprite, const Box& piece) {
    return isOverheadSceneryType(type) || (gSceneryTypes[type].upperLayer && sprite.bottom > piece.bottom);
}

class BoardPiecesLayout : public FlowFixture {
protected:
    // The decorations drawn over a piece of the level.
    std::vector<std::string> faults(Level& level) {
        std::vector<std::string> out;
        struct Piece {
            std::string name;
            Box sprite, tile;
        };
        std::vector<Piece> pieces;
        for (int i = 0; i < level.carPortCount; ++i) {
            const CarPort& p = *level.carPorts[i];
            pieces.push_back({"car-port at [" + std::to_string(p.tileX) + ", " + std::to_string(p.tileY) + "]",
                              carPortBox(p), tileBox(p.tileX, p.tileY)});
        }
        for (int i = 0; i < level.sprayShopCount; ++i) {
            const SprayShop& s = *level.sprayShops[i];
            pieces.push_back({"spray-shop at [" + std::to_string(s.tileX) + ", " + std::to_string(s.tileY) + "]",
                              sprayShopBox(s), tileBox(s.tileX, s.tileY)});
        }
        for (int g = 0; g < level.sceneryGroupCount; ++g) {
            const SceneryGroup& group = *level.sceneryGroups[g];
            const SceneryType& type = gSceneryTypes[group.type];
            for (int k = 0; k < group.count; ++k) {
                const SceneryPoint& pt = group.points[k];
                const int left = sceneryLeft(type, pt.x);
                const Box sprite{left, pt.y - static_cast<int>(type.h), left + static_cast<int>(type.w), pt.y};
                for (const Piece& piece : pieces)
                    if (sprite.covers(piece.tile) && drawnOver(group.type, sprite, piece.sprite))
                        out.push_back("scenery " + std::to_string(group.type) + " at (" + std::to_string(pt.x) + ", " +
                                      std::to_string(pt.y) + ") stands on the " + piece.name);
            }
        }
        return out;
    }

    void expectUncovered(LevelBank& bank, const std::string& what) {
        for (int i = 0; i < bank.levelCount; ++i)
            for (const std::string& fault : faults(*bank.levels[i]))
                ADD_FAILURE() << what << " level " << i << " \"" << bank.levels[i]->name.text() << "\" ("
                              << (GetParam() ? "left" : "right") << "): " << fault;
    }
};

TEST_P(BoardPiecesLayout, NoDecorationOfABuiltInLevelStandsOverAPiece) {
    startGame();
    for (int b = 0; b < gBuiltInBankCount; ++b) expectUncovered(*gBuiltInBanks[b], "bank " + std::to_string(b));
    expectUncovered(*gTimedModeBank, "timed bank");
}

// The bonus banner drops in over the board while the player works: at rest it covers no
// junction of a level of the timed rotation, where the arrows go; on the two boards that leave
// it no place clear of the car-ports and the junctions both, one junction (it covers no
// car-port, which the pixel test measures).
TEST_P(BoardPiecesLayout, TheBonusBannerAtRestLeavesTheTimedJunctionsClear) {
    constexpr int kCrowdedBoards[] = {1, 4};  // Market Row, Two Bridges
    startGame();
    std::vector<int> played(kTimedRotation);
    std::iota(played.begin(), played.end(), 0);
    played.push_back(kTimedTutorialLevel);
    for (int i : played) {
        Level& level = *gTimedModeBank->levels[i];
        setCurrentLevel(&level, true);
        placeBoardForPlay(gTimedModeBank, i == kTimedTutorialLevel);
        startTimedBanner(*game().transitionPlayer, GuiName::TimedBannerIn, GuiName::TimedBannerA);
        runner->runFor(800);
        const GuiElement& banner = *gGuiResources->elementTrees.at(GuiName::TimedBannerA);
        ASSERT_GE(banner.absoluteY, 0.0f) << "not at rest on the board";
        const Box onScreen{int(banner.absoluteX), int(banner.absoluteY), int(banner.absoluteX + banner.rect.w),
                           int(banner.absoluteY + banner.rect.h)};
        game().transitionPlayer->stop(gGuiResources->transition(GuiName::TimedBannerIn));
        std::string covered;
        int count = 0;
        for (int t = 0; t < kTileCount; ++t) {
            if (level.tiles[t] < kTileFirstTJunction || level.tiles[t] > kTileCrossroads) continue;
            Box tile = tileBox(t % kBoardColumns, t / kBoardColumns);
            tile = {tile.left + gBoardOffsetX, tile.top + gBoardOffsetY, tile.right + gBoardOffsetX, tile.bottom + gBoardOffsetY};
            if (!onScreen.covers(tile)) continue;
            ++count;
            covered += " [" + std::to_string(t % kBoardColumns) + ", " + std::to_string(t / kBoardColumns) + "]";
        }
        const bool crowded = std::find(std::begin(kCrowdedBoards), std::end(kCrowdedBoards), i) != std::end(kCrowdedBoards);
        EXPECT_LE(count, crowded ? 1 : 0) << "timed level " << i << " \"" << level.name.text() << "\": the junctions at" << covered;
    }
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(DriveSides, BoardPiecesLayout, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });
