// The built-in levels of data/levels: each compiles, reads through the game's reader, is valid
// in both drive sides, and its stored solution wins a run that it does not win without.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/model/board_fixture.h"
#include "tools/file_bytes.h"
#include "tools/level_bank_image.h"
#include "tools/level_text.h"

namespace {

constexpr int kRunTicks = 6000;  // 96 s of game time at the fixed step

struct LoadedBank {
    std::string file;
    BankSource source;  // the bank as the game's reader gives it, with the text's solutions
};

std::vector<std::string> levelSources() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(CORVANEL_LEVEL_SOURCES))
        if (entry.path().extension() == ".toml") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// Compiles the text and reads the image back through the game's reader.
LoadedBank load(const std::string& file) {
    LoadedBank loaded{file, {}};
    std::vector<uint8_t> bytes;
    EXPECT_TRUE(readFileBytes(file, &bytes)) << file;
    BankSource parsed;
    std::string error;
    EXPECT_TRUE(parseBankText(std::string(bytes.begin(), bytes.end()), file, &parsed, &error)) << error;
    const std::vector<uint8_t> image = encodeBankImage(*parsed.bank);
    EXPECT_TRUE(decodeBankImage(image.data(), image.size(), true, &loaded.source, &error)) << file << ": " << error;
    loaded.source.solutions = parsed.solutions;
    return loaded;
}

class BuiltInLevels : public BoardTest {
protected:
    // One puzzle run with the given arrows placed: won when every car sent was delivered to
    // a car-port that expects it, lost at the first wrong delivery, a gridlock or the time.
    bool wins(Level& level, const std::vector<SolutionArrow>& arrows) {
        releaseAllCars();
        crtSrand(1);
        setCurrentLevel(&level, true);
        for (const SolutionArrow& s : arrows) {
            ArrowPiece& arrow = *level.arrows[s.arrow];
            arrow.tileX = static_cast<uint8_t>(gDriveOnLeft ? s.x : kBoardColumns - 1 - s.x);
            arrow.tileY = static_cast<uint8_t>(s.y);
            gObjectGrid[arrow.tileY * kBoardColumns + arrow.tileX] = &arrow;
        }
        countCarsToSend();
        bool won = false;
        int tick = 0;
        for (; tick < kRunTicks && !won && gCarsMisdelivered == 0; ++tick) {
            update();
            won = gCarsDelivered == gCarsToSend;
        }
        lastRun = std::to_string(gCarsDelivered) + " of " + std::to_string(gCarsToSend) + " delivered, " +
                  std::to_string(gCarsMisdelivered) + " wrongly, after " + std::to_string(tick) + " steps";
        return won;
    }
    std::string lastRun;

    // Valid, won with its solution, and not won without any one of its arrows.
    void checkLevel(const std::string& where, Level& level, const std::vector<SolutionArrow>& solution) {
        EXPECT_TRUE(level.validate()) << where;
        EXPECT_FALSE(solution.empty()) << where << ": no solution";
        EXPECT_TRUE(wins(level, solution)) << where << ": the solution does not win: " << lastRun;
        for (size_t leftOut = 0; leftOut < solution.size(); ++leftOut) {
            std::vector<SolutionArrow> fewer = solution;
            fewer.erase(fewer.begin() + static_cast<std::ptrdiff_t>(leftOut));
            EXPECT_FALSE(wins(level, fewer)) << where << ": wins without solution arrow " << leftOut;
        }
        releaseAllCars();
    }

    void checkBank(LoadedBank& loaded) {
        LevelBank& bank = *loaded.source.bank;
        for (bool left : {true, false}) {
            setDriveSide(left, bank.levels, bank.levelCount);
            for (int i = 0; i < bank.levelCount; ++i)
                checkLevel(loaded.file + " level " + std::to_string(i) + (left ? " (left)" : " (right)"),
                           *bank.levels[i], loaded.source.solutions[static_cast<size_t>(i)]);
        }
        setDriveSide(true, bank.levels, bank.levelCount);
    }
};

int junctionCount(const Level& level) {
    return static_cast<int>(std::count_if(level.tiles, level.tiles + kTileCount, [](TileCode c) {
        return c >= kTileFirstTJunction && c <= kTileCrossroads;
    }));
}

}  // namespace

TEST_F(BuiltInLevels, CareerBanksAreValidAndWonByTheirSolutions) {
    std::vector<std::string> files = levelSources();
    files.erase(std::remove_if(files.begin(), files.end(),
                               [](const std::string& f) { return f.find("/bank-") == std::string::npos; }),
                files.end());
    ASSERT_GE(files.size(), 2u);
    ASSERT_LE(files.size(), static_cast<size_t>(kMaxBuiltInBanks));
    for (size_t b = 0; b < files.size(); ++b) {
        LoadedBank loaded = load(files[b]);
        const int count = loaded.source.bank->levelCount;
        EXPECT_TRUE(count >= 1 && count <= 10) << files[b];
        if (b == 0) {
            EXPECT_EQ(count, 6) << "the first bank holds the tutorial's six levels";
        }
        checkBank(loaded);
    }
}

TEST_F(BuiltInLevels, TimedBankIsValidAndWonByItsSolutions) {
    LoadedBank loaded = load(std::string(CORVANEL_LEVEL_SOURCES) + "/timed.toml");
    const LevelBank& bank = *loaded.source.bank;
    ASSERT_GE(bank.levelCount, 11);
    for (int i = 0; i < bank.levelCount; ++i) {
        EXPECT_GE(junctionCount(*bank.levels[i]), 4) << "timed level " << i;
        EXPECT_GE(bank.levels[i]->arrowCount, 4) << "timed level " << i;
    }
    checkBank(loaded);
}
