// The progress list remembers a won level by its identity, so every built-in level must have one
// of its own, in both drive sides: a win marks that level alone, in the level select and after
// the next start.
#include <cstdio>
#include <map>
#include <string>

#include "career_player.h"
#include "game/data/game_data.h"
#include "game/gui_names.h"
#include "game/play/career_order.h"
#include "model/level.h"
#include "model/level_bank.h"

namespace {

class LevelIdentity : public CareerPlayer {
protected:
    // The built-in level of that name: its bank and index.
    std::pair<int, int> find(const std::string& name) const {
        for (int b = 0; b < gBuiltInBankCount; ++b)
            for (int i = 0; i < gBuiltInBanks[b]->levelCount; ++i)
                if (name == gBuiltInBanks[b]->levels[i]->name.text()) return {b, i};
        ADD_FAILURE() << "no built-in level \"" << name << "\"";
        return {0, 0};
    }
};

TEST_P(LevelIdentity, EveryBuiltInLevelHasAnIdentityOfItsOwn) {
    std::map<unsigned, std::string> seen;  // identity -> the first level that has it
    const auto take = [&](const LevelBank& bank, const std::string& what) {
        for (int i = 0; i < bank.levelCount; ++i) {
            const std::string name = what + " level " + std::to_string(i) + " (" + bank.levels[i]->name.text() + ")";
            const unsigned identity = completionIdentity(*bank.levels[i]);
            const auto [first, added] = seen.emplace(identity, name);
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%08x", identity);
            EXPECT_TRUE(added) << name << " has the identity " << hex << " of " << first->second;
        }
    };
    for (int b = 0; b < gBuiltInBankCount; ++b) take(*gBuiltInBanks[b], "bank " + std::to_string(b));
    ASSERT_NE(gTimedModeBank, nullptr);
    take(*gTimedModeBank, "the timed bank");
    EXPECT_EQ(seen.size(), 148u) << "the built-in levels, career and timed";
}

// Fountain Court and Car Wash once shared one: the first won by its solution, the second stays
// unwon, also when the game starts again on the progress it saved.
TEST_P(LevelIdentity, FountainCourtWonLeavesCarWashUnwonAlsoAfterARestart) {
    const auto [courtBank, court] = find("Fountain Court");
    const auto [washBank, wash] = find("Car Wash");
    completeBanksBefore(courtBank);
    completeLevels(courtBank, 0, court);
    playFromLevelSelect(courtBank, court);
    ASSERT_FALSE(HasFatalFailure());
    placeSolution();
    goFast();
    ASSERT_EQ(watchRun(), 1);
    ASSERT_TRUE(armed(GuiName::CompleteNextButton));  // the win's popup, which records it
    for (bool restarted : {false, true}) {
        if (restarted) startGame();
        const char* when = restarted ? "after a restart" : "as won";
        EXPECT_TRUE(gBuiltInBanks[courtBank]->completedMask & (1u << court)) << when;
        EXPECT_FALSE(gBuiltInBanks[washBank]->completedMask & (1u << wash)) << when;
    }
}

INSTANTIATE_TEST_SUITE_P(DriveSides, LevelIdentity, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });

}  // namespace
