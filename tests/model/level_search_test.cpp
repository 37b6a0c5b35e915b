// The placement search on small levels: the placements counted with identical arrows taken as
// one, how each ends in both drive sides, the two careless rules and the mechanics used.
#include <algorithm>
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

// The careless rule of pointing each arrow along the road at a car-port expecting its colours
// wins a bank's first, teaching level at most: the levels it wins in either drive side.
constexpr int kFirstStrictRating = 7;  // from this rating the first wrong delivery loses

struct PointingWins {
    const char* file;
    std::vector<int> levels;
};

TEST_F(LevelSearch, PointingEachArrowAtItsCarPortWinsNoBuiltInLevelButABanksFirst) {
    const PointingWins banks[] = {
        {"bank-03.toml", {}},  {"bank-04.toml", {}},  {"bank-05.toml", {}},  {"bank-06.toml", {0}},
        {"bank-07.toml", {}},  {"bank-08.toml", {0}}, {"bank-09.toml", {}},  {"bank-10.toml", {0}},
        {"bank-11.toml", {0}}, {"bank-12.toml", {}},  {"bank-13.toml", {}},
    };
    for (const PointingWins& expected : banks) {
        BankSource source = parsed(std::string(CORVANEL_LEVEL_SOURCES) + "/" + expected.file);
        LevelBank& bank = *source.bank;
        std::vector<int> won;
        for (bool left : {true, false}) {
            setDriveSide(left, bank.levels, bank.levelCount);
            for (int i = 0; i < bank.levelCount; ++i) {
                Level& level = *bank.levels[i];
                const bool strict = level.rating >= kFirstStrictRating;
                if (playPlacement(level, pointingPlacement(level), strict).end == RunEnd::Won &&
                    std::find(won.begin(), won.end(), i) == won.end())
                    won.push_back(i);
            }
        }
        setDriveSide(true, bank.levels, bank.levelCount);
        std::sort(won.begin(), won.end());
        EXPECT_EQ(won, expected.levels) << expected.file;
    }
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
