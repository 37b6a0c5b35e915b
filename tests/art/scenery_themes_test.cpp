// Each backdrop goes with the scenery drawn for its theme: snow over the winter town, leaves
// and blossoms over the suburb, and so on; and every built-in level, drawn from one scenery,
// gets that scenery's backdrop.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/memory_stream.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/scenery_catalogue.h"
#include "tools/art_sheet_list.h"

namespace {
// The drawing each level backdrop belongs over, by its theme bit.
const std::map<int, std::string> kDrawingOfBackdrop = {
    {0x01, "scenery_suburb"},   // leaves and blossoms; also a level without scenery
    {0x02, "scenery_park"},     // clouds over green
    {0x04, "scenery_winter"},   // falling snow
    {0x08, "scenery_seaside"},  // sand
    {0x10, "scenery_city"},     // the evening town
    {0x20, "scenery_farm"},     // fields
};

std::string readText(const char* path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The drawing each scenery type's sprite is cut from: its rectangle (named after the type in
// the interface data) on the sheet its drawing is packed into.
std::map<int, std::string> drawingOfType() {
    std::map<int, int> rectOfType;
    const std::string gui = readText(CORVANEL_IMAGES_GUI);
    const std::regex rectLine(R"(rect scenery_(\d+)_\w+@(\d+) )");
    for (auto m = std::sregex_iterator(gui.begin(), gui.end(), rectLine); m != std::sregex_iterator(); ++m)
        rectOfType[std::stoi((*m)[1])] = std::stoi((*m)[2]);
    std::vector<ArtSheet> sheets;
    std::string error;
    EXPECT_TRUE(readArtSheetList(CORVANEL_SHEET_LIST, &sheets, &error)) << error;
    std::map<int, std::string> drawing;
    for (const auto& [type, rect] : rectOfType)
        for (const ArtSheet& s : sheets)
            for (int r : s.rects)
                if (r == rect && !s.puts.empty()) drawing[type] = s.puts[0].render;
    return drawing;
}

std::vector<char> builtFile(const char* path) {
    std::vector<char> bytes;
    FILE* f = std::fopen(path, "rb");
    if (!f) return bytes;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    std::fclose(f);
    return bytes;
}

// Every level's decorations are drawn from the one scenery its backdrop belongs over.
void expectBackdropsMatchScenery(const LevelBank& bank, const std::map<int, std::string>& drawing,
                                 const std::string& what) {
    for (int i = 0; i < bank.levelCount; ++i) {
        const Level& level = *bank.levels[i];
        const int themes = level.backdropThemes();
        ASSERT_TRUE(kDrawingOfBackdrop.count(themes)) << what << " level " << i << " calls for backdrops " << themes;
        for (int g = 0; g < level.sceneryGroupCount; ++g) {
            const int type = level.sceneryGroups[g]->type;
            if (sceneryThemeBit(type) == 0) continue;  // the signposts and bollards of every theme
            EXPECT_EQ(drawing.at(type), kDrawingOfBackdrop.at(themes))
                << what << " level " << i << ": type " << type << " under backdrop " << themes;
        }
    }
}
}  // namespace

TEST(SceneryThemes, EveryTypeIsDrawnFromTheSceneryItsBackdropBelongsOver) {
    const std::map<int, std::string> drawing = drawingOfType();
    int themed = 0;
    for (int type = 0; type < kSceneryTypeCount; ++type) {
        const int bit = sceneryThemeBit(type);
        if (bit == 0) continue;
        ++themed;
        ASSERT_TRUE(drawing.count(type)) << "type " << type << " is on no sheet";
        EXPECT_EQ(drawing.at(type), kDrawingOfBackdrop.at(bit)) << "type " << type << " (theme " << bit << ")";
    }
    EXPECT_EQ(themed, kSceneryTypeCount - 7);  // all but the seven shared types 0..6
}

TEST(SceneryThemes, EveryBuiltInLevelGetsTheBackdropOfItsScenery) {
    const std::map<int, std::string> drawing = drawingOfType();
    std::vector<char> entry = builtFile(CORVANEL_BUILT_IN_BANKS);
    ASSERT_FALSE(entry.empty());
    MemoryStream stream(entry.data(), 0, static_cast<int>(entry.size()));
    const int count = static_cast<int>(stream.readU8());
    for (int b = 0; b < count; ++b) {
        std::unique_ptr<LevelBank> bank(loadBankFromStream(stream));
        ASSERT_TRUE(bank) << "bank " << b;
        expectBackdropsMatchScenery(*bank, drawing, "bank " + std::to_string(b));
        // A bank keeps one scenery, so its levels share their backdrop.
        for (int i = 1; i < bank->levelCount; ++i)
            EXPECT_EQ(bank->levels[i]->backdropThemes(), bank->levels[0]->backdropThemes()) << "bank " << b << " level " << i;
    }
    std::vector<char> timed = builtFile(CORVANEL_TIMED_BANK);
    MemoryStream image(timed.data(), 0, static_cast<int>(timed.size()));
    std::unique_ptr<LevelBank> bank(LevelBank::read(image, 0));
    ASSERT_TRUE(bank);
    expectBackdropsMatchScenery(*bank, drawing, "timed bank");
}
