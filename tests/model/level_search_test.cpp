// The placement search on small levels: the placements counted with identical arrows taken as
// one, how each ends in both drive sides, the two careless rules and the mechanics used.
#include <algorithm>
#include <cstdio>
#include <utility>
#include <string>
#include <vector>

#include "tests/model/board_fixture.h"
#include "tools/file_bytes.h"
#include "tools/level_mechanics.h"
#include "tools/level_search.h"
#include "tools/level_text.h"

namespace {

struct Expected {
    const char* name;
    uint64_t placements, won, gridlock, endless;
    bool only, firstFree, pointing;
    const char* mechanics;
};

// Sorting: one junction, the arrow on it or not. Ring: a crossroads on a loop, whose cars
// reach their port round the loop without an arrow, straight with the south arrow, and
// circle with the east one (one car for ever, four of them into a gridlock). Two Turns: the
// red arrow's first free junction is the green car-port's, but it points straight at its own.
// Then a level for each mechanic of the solution's run, each using that one alone: the
// junction without arrow whose alternation splits a stream, blue cars that must go round a
// loop before the red ones arrive, two senders into one car-port, a spray-shop painting both
// ways, car-ports that send to each other, a mini-roundabout, and two senders' cars joined
// before a junction whose alternation splits them (two-way traffic through a junction, or a
// joined stream that arrows sort by colour, is not a zip).
constexpr Expected kLevels[] = {
    {"Sorting", 2, 1, 0, 0, true, true, true, "-"},
    {"Ring", 3, 2, 1, 0, false, true, true, "spare"},
    {"Ring of one", 3, 2, 0, 1, false, true, true, "spare"},
    {"Two Turns", 7, 1, 0, 0, true, false, true, "-"},
    {"Alternation", 3, 1, 0, 0, true, false, true, "empty"},
    {"Round Again", 2, 1, 0, 0, true, true, true, "loop"},
    {"Two Roads In", 2, 1, 0, 0, true, true, true, "zip"},
    {"Both Ways", 7, 1, 0, 0, true, true, true, "twoside"},
    {"There and Back", 2, 1, 0, 0, true, true, true, "sendrecv"},
    {"Roundabout", 2, 1, 0, 0, true, true, true, "tile16"},
    {"Joined Streams", 3, 1, 0, 0, true, true, false, "empty,zip"},
};

class LevelSearch : public BoardTest {};

BankSource parsed(const std::string& file) {
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(readFileBytes(file, &bytes)) << file;
    BankSource source;
    std::string error;
    EXPECT_TRUE(parseBankText(std::string(bytes.begin(), bytes.end()), file, &source, &error)) << error;
    return source;
}

TEST_F(LevelSearch, CountsEveryPlacementAndHowItEndsInBothDriveSides) {
    BankSource source = parsed(std::string(CORVANEL_SOURCE_DIR) + "/tests/model/search_fixtures.toml");
    LevelBank& bank = *source.bank;
    ASSERT_EQ(bank.levelCount, static_cast<int>(std::size(kLevels)));
    for (bool left : {true, false}) {
        setDriveSide(left, bank.levels, bank.levelCount);
        for (int i = 0; i < bank.levelCount; ++i) {
            const Expected& e = kLevels[i];
            SCOPED_TRACE(std::string(e.name) + (left ? " (left)" : " (right)"));
            ASSERT_STREQ(bank.levels[i]->name.text(), e.name);
            const LevelDepth d = searchLevel(*bank.levels[i], source.solutions[static_cast<size_t>(i)]);
            EXPECT_EQ(d.placements, e.placements);
            EXPECT_EQ(d.won, e.won);
            EXPECT_EQ(d.gridlock, e.gridlock);
            EXPECT_EQ(d.endless, e.endless);
            EXPECT_EQ(d.wrongDelivery, e.placements - e.won - e.gridlock - e.endless);
            EXPECT_TRUE(d.solutionWins);
            EXPECT_EQ(d.onlySolution(), e.only);
            EXPECT_EQ(d.winners.size(), e.won);
            EXPECT_EQ(d.firstFreeWins, e.firstFree);
            EXPECT_EQ(d.pointingWins, e.pointing);
            EXPECT_EQ(mechanicWords(d.mechanics), e.mechanics);
        }
    }
    setDriveSide(true, bank.levels, bank.levelCount);
}

// The careless rule of pointing, on levels made to tell its steps apart: the arrow goes on the
// junction whose road ends at a car-port of its own colour alone (yellow passes the red
// car-port's junction, though it steers red), else at one that takes one of its colours (red
// at the car-port for green and red); the road goes round a bend but stops at a three-arm
// piece, where red stays in the toolbar. Tiles in the stored orientation, -1 in the toolbar.
TEST_F(LevelSearch, PointingPutsEachArrowWhereTheRoadEndsAtItsOwnColourFirst) {
    const struct {
        const char* name;
        std::vector<std::pair<int, int>> tiles;  // by arrow
    } kLevels[] = {
        {"Own Colour First", {{3, 4}, {1, 4}}},
        {"One Of Its Colours", {{1, 4}, {3, 4}}},
        {"Round A Bend", {{-1, -1}, {1, 4}}},
    };
    BankSource source = parsed(std::string(CORVANEL_SOURCE_DIR) + "/tests/model/pointing_fixtures.toml");
    LevelBank& bank = *source.bank;
    ASSERT_EQ(bank.levelCount, static_cast<int>(std::size(kLevels)));
    for (bool left : {true, false}) {
        setDriveSide(left, bank.levels, bank.levelCount);
        for (int i = 0; i < bank.levelCount; ++i) {
            const Level& level = *bank.levels[i];
            SCOPED_TRACE(std::string(kLevels[i].name) + (left ? " (left)" : " (right)"));
            ASSERT_STREQ(level.name.text(), kLevels[i].name);
            std::vector<std::pair<int, int>> tiles(static_cast<size_t>(level.arrowCount), {-1, -1});
            for (const PlacedArrow& p : pointingPlacement(level)) {
                const int column = p.tile % kBoardColumns;
                tiles[static_cast<size_t>(p.arrow)] = {left ? column : kBoardColumns - 1 - column, p.tile / kBoardColumns};
            }
            EXPECT_EQ(tiles, kLevels[i].tiles);
        }
    }
    setDriveSide(true, bank.levels, bank.levelCount);
}

// From Haywain Lane (bank 3) on, the careless rule of pointing wins a bank's first, teaching
// level at most, in either drive side.
constexpr int kFirstStrictRating = 7;  // from this rating the first wrong delivery loses
constexpr int kFirstGuardedBank = 3;

TEST_F(LevelSearch, PointingEachArrowAtItsCarPortWinsNoBuiltInLevelButABanksFirst) {
    int firstsWon = 0;
    for (int b = kFirstGuardedBank; b < kMaxBuiltInBanks; ++b) {
        char file[32];
        std::snprintf(file, sizeof file, "/bank-%02d.toml", b);
        BankSource source = parsed(std::string(CORVANEL_LEVEL_SOURCES) + file);
        LevelBank& bank = *source.bank;
        for (bool left : {true, false}) {
            setDriveSide(left, bank.levels, bank.levelCount);
            for (int i = 0; i < bank.levelCount; ++i) {
                Level& level = *bank.levels[i];
                const bool strict = level.rating >= kFirstStrictRating;
                const bool won = playPlacement(level, pointingPlacement(level), strict).end == RunEnd::Won;
                EXPECT_TRUE(!won || i == 0) << file + 1 << " level " << i << " (" << level.name.text() << ", "
                                            << (left ? "left" : "right") << ") is won by pointing";
                firstsWon += won && i == 0;
            }
        }
        setDriveSide(true, bank.levels, bank.levelCount);
    }
    EXPECT_GT(firstsWon, 0) << "the rule wins no teaching level either: is it still the careless one?";
}

// A run is played once for all the placements that agree on the junctions its cars reached.
TEST_F(LevelSearch, ARunStandsForThePlacementsThatDifferOnlyWhereNoCarCame) {
    BankSource source = parsed(std::string(CORVANEL_LEVEL_SOURCES) + "/bank-13.toml");
    ASSERT_GT(source.bank->levelCount, 2);
    const LevelDepth d = searchLevel(*source.bank->levels[2], source.solutions[2]);
    EXPECT_TRUE(d.onlySolution());
    EXPECT_LT(d.runs * 2, d.placements);
}

}  // namespace
