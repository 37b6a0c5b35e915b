// The built-in levels of data/levels: each compiles, reads through the game's reader, is valid
// in both drive sides, and its stored solution wins a run that it does not win without; the
// banks rise in difficulty by what a player sees of a level.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/model/board_fixture.h"
#include "tools/file_bytes.h"
#include "tools/level_bank_image.h"
#include "tools/level_solution_run.h"
#include "tools/level_text.h"

namespace {

constexpr int kCareerLevelsPerBank = 10;  // banks after the tutorial's
constexpr int kStrictRating = 7;          // from this rating the first wrong delivery loses

struct LoadedBank {
    std::string file;
    BankSource source;  // the bank as the game's reader gives it, with the text's solutions
};

std::vector<std::string> levelSources(bool career) {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(CORVANEL_LEVEL_SOURCES))
        if (entry.path().extension() == ".toml" &&
            (entry.path().filename().string().rfind("bank-", 0) == 0) == career)
            files.push_back(entry.path().string());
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
    // Valid, won by its solution and not won without any one of its arrows, in both sides.
    void checkBank(LoadedBank& loaded) {
        LevelBank& bank = *loaded.source.bank;
        for (bool left : {true, false}) {
            setDriveSide(left, bank.levels, bank.levelCount);
            for (const std::string& fault : solutionFaults(bank, loaded.source.solutions, loaded.file))
                ADD_FAILURE() << fault;
        }
        setDriveSide(true, bank.levels, bank.levelCount);
    }
};

bool isJunction(TileCode c) { return c >= kTileFirstTJunction && c <= kTileCrossroads; }

int junctionCount(const Level& level) {
    return static_cast<int>(std::count_if(level.tiles, level.tiles + kTileCount, isJunction));
}

std::set<int> portColours(const Level& level) {
    std::set<int> colours;
    for (int i = 0; i < level.carPortCount; ++i) {
        const CarPort& p = *level.carPorts[i];
        for (int k = 0; k < p.sendLength; ++k) colours.insert((p.sendColours >> (4 * k)) & 15);
        for (int k = 0; k < p.receiveLength; ++k) colours.insert((p.receiveColours >> (4 * k)) & 15);
    }
    return colours;
}

// What a player sees of a level's difficulty: the arrows to place, and a load that adds the
// colours, car-ports, spray-shops, junctions, car-ports that want colours in turn, and arrows
// that steer more than one colour.
struct Measures {
    int arrows, colours, ports, shops, junctions, sequences, mixed;
    int load() const { return 4 * arrows + colours + ports + 3 * shops + junctions + 3 * sequences + 2 * mixed; }
};

Measures measure(const Level& level) {
    Measures m{level.arrowCount, static_cast<int>(portColours(level).size()), level.carPortCount,
               level.sprayShopCount, junctionCount(level), 0, 0};
    for (int i = 0; i < level.carPortCount; ++i) m.sequences += level.carPorts[i]->receiveLength > 1;
    for (int i = 0; i < level.arrowCount; ++i) {
        const int set = level.arrows[i]->colourSet;
        m.mixed += set < CarColour::Emergency && (set & (set - 1)) != 0;
    }
    return m;
}

}  // namespace

TEST_F(BuiltInLevels, CareerBanksAreValidAndWonByTheirSolutions) {
    const std::vector<std::string> files = levelSources(true);
    ASSERT_EQ(files.size(), static_cast<size_t>(kMaxBuiltInBanks));
    for (size_t b = 0; b < files.size(); ++b) {
        LoadedBank loaded = load(files[b]);
        EXPECT_EQ(loaded.source.bank->levelCount, b == 0 ? 6 : kCareerLevelsPerBank)
            << files[b] << ": the first bank holds the tutorial's six levels, the others ten";
        checkBank(loaded);
    }
}

// The rules: within a bank no level needs fewer arrows than the one before it (spare arrows
// in the toolbar not counted), nor has a lower rating; each bank's mean load is at least the bank's before it; the career opens
// with levels of one or two arrows and ends with levels that lose at the first wrong delivery.
TEST_F(BuiltInLevels, DifficultyRisesWithinEachBankAndFromBankToBank) {
    const std::vector<std::string> files = levelSources(true);
    double previousMean = 0;
    int strict = 0;
    for (size_t b = 1; b < files.size(); ++b) {
        LoadedBank loaded = load(files[b]);
        const LevelBank& bank = *loaded.source.bank;
        double sum = 0;
        for (int i = 0; i < bank.levelCount; ++i) {
            const Level& level = *bank.levels[i];
            const std::string where = files[b] + " level " + std::to_string(i);
            sum += measure(level).load();
            strict += level.rating >= kStrictRating;
            EXPECT_EQ(level.unlockRequirement, std::max(0, i - 1)) << where << ": one level may be skipped";
            if (i == 0) continue;
            const Level& before = *bank.levels[i - 1];
            EXPECT_GE(loaded.source.solutions[static_cast<size_t>(i)].size(),
                      loaded.source.solutions[static_cast<size_t>(i) - 1].size())
                << where << ": needs fewer arrows than the level before";
            EXPECT_GE(level.rating, before.rating) << where;
        }
        const double mean = sum / bank.levelCount;
        EXPECT_GE(mean, previousMean) << files[b];
        previousMean = mean;
        EXPECT_EQ(bank.unlockRequirement, static_cast<int>(b) - 1) << files[b];
        if (b == 1) {
            EXPECT_LE(bank.levels[0]->arrowCount, 2);
            EXPECT_LE(bank.levels[1]->arrowCount, 2);
        }
    }
    EXPECT_GE(strict, kCareerLevelsPerBank) << "the last banks are played by the strict rule";
}

std::vector<std::string> everyLevelSource() {
    std::vector<std::string> files = levelSources(true);
    files.push_back(std::string(CORVANEL_LEVEL_SOURCES) + "/timed.toml");
    return files;
}

// The name, subtitle and note of every built-in level, each with the level and where it is.
void forEachLevelText(const std::function<void(const Level&, const std::string& where, const char* text)>& check) {
    for (const std::string& file : everyLevelSource()) {
        LoadedBank loaded = load(file);
        const LevelBank& bank = *loaded.source.bank;
        for (int i = 0; i < bank.levelCount; ++i) {
            const Level& level = *bank.levels[i];
            for (const char* text : {level.name.text(), level.subtitle.text(), level.note.text()})
                check(level, file + " level " + std::to_string(i), text);
        }
    }
}

// The game mirrors a level east-west for cars that keep right but not its texts, so a text may
// name north and south but no side that the mirror swaps.
TEST_F(BuiltInLevels, LevelTextsNameNoSideThatTheDriveSideSwaps) {
    const std::regex side("\\b(east|west|left|right)", std::regex::icase);
    forEachLevelText([&](const Level&, const std::string& where, const char* text) {
        EXPECT_FALSE(std::regex_search(text, side)) << where << ": \"" << text << "\"";
    });
}

// On a board with two spray-shops or more, a text says which one it means.
TEST_F(BuiltInLevels, LevelTextsSayWhichPaintShopOfSeveral) {
    const std::regex alone("\\bthe (paint |spray-)?shop\\b", std::regex::icase);
    forEachLevelText([&](const Level& level, const std::string& where, const char* text) {
        if (level.sprayShopCount < 2) return;
        EXPECT_FALSE(std::regex_search(text, alone)) << where << " (" << level.sprayShopCount << " paint shops): \""
                                                     << text << "\"";
    });
}

TEST_F(BuiltInLevels, TimedBankIsValidAndWonByItsSolutions) {
    LoadedBank loaded = load(std::string(CORVANEL_LEVEL_SOURCES) + "/timed.toml");
    const LevelBank& bank = *loaded.source.bank;
    ASSERT_GE(bank.levelCount, 11);
    for (int i = 0; i < bank.levelCount; ++i) {
        const Level& level = *bank.levels[i];
        EXPECT_GE(junctionCount(level), 4) << "timed level " << i;
        EXPECT_GE(level.arrowCount, 4) << "timed level " << i;
        EXPECT_GE(portColours(level).size(), 3u) << "timed level " << i << ": car-ports of several colours";
        if (i != 10) {
            EXPECT_EQ(portColours(level).count(CarColour::Emergency), 1u) << "timed level " << i << ": an emergency route";
        }
    }
    checkBank(loaded);
}
