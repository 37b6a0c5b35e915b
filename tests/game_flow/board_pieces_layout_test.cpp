// The timed levels in both drive sides: the bonus banner at rest leaves every timed junction
// clear. (Whether each piece lies whole, apart and uncovered by decorations is read off the
// drawn pixels, in board_piece_pixels_test.cpp and board_decoration_pixels_test.cpp.)
#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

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
#include "model/level.h"
#include "model/level_bank.h"

namespace {

constexpr int kTimedRotation = 8;  // the timed levels played in turn; then the tutorial's

// A rectangle of screen pixels, right and bottom exclusive.
struct Box {
    int left, top, right, bottom;
    // Overlapping by more than a sprite's soft edge both ways.
    bool covers(const Box& o) const {
        constexpr int kSoftEdge = 3;
        return std::min(right, o.right) - std::max(left, o.left) > kSoftEdge &&
               std::min(bottom, o.bottom) - std::max(top, o.top) > kSoftEdge;
    }
};

class BoardPiecesLayout : public FlowFixture {};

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
            const int left = gBoardOffsetX + t % kBoardColumns * kTileUnits, top = gBoardOffsetY + t / kBoardColumns * kTileScreenHeight;
            const Box tile{left, top, left + kTileUnits, top + kTileScreenHeight};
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
