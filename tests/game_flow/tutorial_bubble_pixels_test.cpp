// The tutorial bubbles, career and timed, in either drive side: each bubble at rest, where the
// transition that brings it (or its own place) leaves it over its level's board, draws none of
// its pixels over a pixel of a car-port or a spray-shop. (Its gates and junctions, and the
// playfield it keeps to, are checked as the tutorials are played through.)
#include <algorithm>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "board_pixels_fixture.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/play/board_placement.h"
#include "game/tutorial/tutorial_steps.h"
#include "gui/gui_element.h"
#include "gui/resource_set.h"
#include "gui/transition.h"
#include "gui/transition_player.h"
#include "model/board.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/spray_shop.h"

namespace {
struct TutorialLevel {
    bool timed;
    int level;  // of the first bank, or of the timed bank
    int step;   // a step of the level's, under which its bubbles are placed
    std::vector<int> bubbles;
};
const TutorialLevel kTutorialLevels[] = {
    {false, 0, TutorialStep::Welcome, {120, 121, 122, 123}},
    {false, 1, TutorialStep::Go, {124, 125, 126}},
    {false, 2, TutorialStep::HintButton, {127, 141}},
    {false, 3, TutorialStep::CarPorts, {129, 130, 131, 132}},
    {false, 4, TutorialStep::MixedColours, {133, 134, 135, 136}},
    {false, 5, TutorialStep::PaintShop, {137, 139, 138}},
    {true, kTimedTutorialLevel, TutorialStep::TimedWelcome, {144, 145, 146, 149, 147, 148, 150, 151, 152}},
};

// The transitions that move the bubble (some take it away); none when it appears where it
// stands.
std::vector<int> transitionsOf(const GuiElement* bubble) {
    std::vector<int> out;
    for (int i = 0; i < gGuiResources->transitions.count(); ++i)
        if (const Transition* t = gGuiResources->transitions.at(i))
            for (const auto& track : t->tracks)
                if (track->element == bubble) out.push_back(i);
    if (out.empty()) out.push_back(-1);
    return out;
}

class TutorialBubblePixels : public BoardPixelsFixture {
protected:
    void SetUp() override {
        BoardPixelsFixture::SetUp();
        if (HasFatalFailure()) return;
        // The first bank's first level, opened as the level select opens it: the bubbles are
        // placed by the play screen's update.
        startCareerLevel(0, 0);
    }

    // The pixels of the level's pieces the bubble, drawn as it is now, lies over.
    std::string piecesUnder(GuiElement& bubble, const Level& level, bool timed) {
        const CanvasArea screen{0, 0, kWidth, kHeight};
        const std::vector<bool> drawn = drawnPixels(gl, kWidth, kHeight, screen, {[&bubble](Renderer& r) {
                                                        r.setDepth(0.2f);
                                                        bubble.draw(r);
                                                    }});
        EXPECT_GT(std::count(drawn.begin(), drawn.end(), true), 1000) << "bubble " << bubble.lookupId << " not drawn";
        std::string out;
        const auto check = [&](const PieceMask& mask, int tileX, int tileY, const char* what) {
            const int x0 = gBoardOffsetX + tileX * kTileUnits, y0 = gBoardOffsetY + tileY * kTileScreenHeight;
            int covered = 0;
            for (const PixelOffset& o : mask) {
                const int x = x0 + o.dx, y = y0 + o.dy;
                covered += x >= 0 && y >= 0 && x < kWidth && y < kHeight && drawn[size_t(y) * kWidth + x];
            }
            if (covered)
                out += std::string(out.empty() ? "" : "; ") + what + " at [" + std::to_string(tileX) + ", " + std::to_string(tileY) +
                       "]: " + std::to_string(covered) + " px";
        };
        for (int i = 0; i < level.carPortCount; ++i) {
            const CarPort& p = *level.carPorts[i];
            check(masks->carPort(p, timed), p.tileX, p.tileY, "car-port");
        }
        for (int i = 0; i < level.sprayShopCount; ++i) {
            const SprayShop& s = *level.sprayShops[i];
            check(masks->sprayShop(s), s.tileX, s.tileY, "spray-shop");
        }
        return out;
    }

};

TEST_P(TutorialBubblePixels, NoTutorialBubbleLiesOverAPiece) {
    int measured = 0;
    for (const TutorialLevel& t : kTutorialLevels) {
        LevelBank* bank = t.timed ? gTimedModeBank : gBuiltInBanks[0];
        Level& level = *bank->levels[t.level];
        for (const int number : t.bubbles) {
            int shown = 0;
            GuiElement* bubble = gGuiResources->findElement(number);
            ASSERT_NE(bubble, nullptr) << number;
            for (const int transition : transitionsOf(bubble)) {
                setCurrentLevel(&level, true);
                game().showTutorialStep(transition, number, t.step);
                runner->runFor(1500);
                placeBoardForPlay(bank, t.timed);
                if (!runner->isAttached(number)) continue;  // the transition takes it away
                ++shown;
                EXPECT_EQ(piecesUnder(*bubble, level, t.timed), "")
                    << "bubble " << number << " (transition " << transition << ") over "
                    << (t.timed ? "timed" : "first bank") << " level " << t.level << " \"" << level.name.text()
                    << "\" (" << (GetParam() ? "left" : "right") << ")";
                game().hideTutorialBubble();
            }
            EXPECT_GT(shown, 0) << "bubble " << number << " never at rest on the screen";
            measured += shown;
        }
    }
    std::cout << measured << " bubbles at rest measured\n";
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(DriveSides, TutorialBubblePixels, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });
