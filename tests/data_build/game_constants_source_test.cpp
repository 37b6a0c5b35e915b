// The game constants' source: the data file compiles to 57 little-endian words, and every
// kind of bad source is refused with its file and line.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>

#include "game/data/game_constants.h"
#include "tools/file_bytes.h"
#include "tools/game_constants_source.h"

namespace {
int32_t word(const std::vector<uint8_t>& bytes, int index) {
    // Reads the word at index as four bytes, least significant first; the caller must keep index
    // below size / 4.
    const uint8_t* p = bytes.data() + 4 * index;
    return int32_t(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

// A valid source, one word per line from line 1, each at its lowest allowed value (both seeds
// 0); `replace` swaps whole lines by word index, `extra` is appended.
std::string source(const std::map<int, std::string>& replace = {}, const std::string& extra = "") {
    std::string text;
    for (int i = 0; i < kGameConstantCount; ++i) {
        const auto r = replace.find(i);
        if (r != replace.end()) {
            text += r->second + "\n";
            continue;
        }
        const GameConstantRule& rule = kGameConstantRules[i];
        // Both seeds are 0 so that their low bytes match, as the compiler requires.
        const int64_t value = i == GameConstant::ScoreScrambleSeed || i == GameConstant::ScoreUnscrambleSeed ? 0 : rule.lowest;
        text += std::string(rule.name) + " = { value = " + std::to_string(value) + ", role = \"r\" }\n";
    }
    return text + extra;
}
}  // namespace

TEST(GameConstantsSource, TheDataFileCompilesToTheWordsTheCodeReads) {
    std::vector<uint8_t> text, bytes;
    // CORVANEL_GAME_CONSTANTS_SOURCE names the real data file, which the compiler is told is
    // game_constants.toml for its messages.
    ASSERT_TRUE(readFileBytes(CORVANEL_GAME_CONSTANTS_SOURCE, &text));
    std::string error;
    ASSERT_TRUE(compileGameConstants(std::string(text.begin(), text.end()), "game_constants.toml", &bytes, &error))
        << error;
    // The output must be exactly kGameConstantsBytes long before single words are read from it.
    ASSERT_EQ(bytes.size(), size_t(kGameConstantsBytes));
    EXPECT_EQ(word(bytes, GameConstant::SendTabImage), 9);
    EXPECT_EQ(word(bytes, GameConstant::ColourWrap), -1);
    EXPECT_EQ(word(bytes, GameConstant::NoDirection), INT_MIN);
    EXPECT_EQ(word(bytes, GameConstant::RotationFreeTile), 16);
    // Only the low bytes of the two seeds must agree.
    EXPECT_EQ(word(bytes, GameConstant::ScoreScrambleSeed) & 0xFF, word(bytes, GameConstant::ScoreUnscrambleSeed) & 0xFF);
}

TEST(GameConstantsSource, RefusesBadSourcesNamingFileAndLine) {
    // last is the unchanged source, and it must compile, so each refused case fails through its
    // one change.
    const std::string last = source({}, "");
    struct Case {
        const char* what;
        std::string text;
        std::string message;  // expected at the start of the error
    } cases[] = {
        {"a missing word", source({{5, ""}}), "c.toml: word 5 'SendPage' is missing"},
        {"an unknown word", source({}, "Spare = { value = 1, role = \"r\" }"), "c.toml:58: unknown word 'Spare'"},
        {"a forced value changed", source({{6, "SpriteCell = { value = 31, role = \"r\" }"}}),
         "c.toml:7: SpriteCell = 31 is outside 32..32"},
        {"a value beyond what its readers allow", source({{16, "ReceiveQueueLimit = { value = 9, role = \"r\" }"}}),
         "c.toml:17: ReceiveQueueLimit = 9 is outside 1..8"},
        {"words out of order", source({{0, "SendCountX = { value = 1, role = \"r\" }"}, {1, "SendTabImage = { value = 1, role = \"r\" }"}}),
         "c.toml:1: SendCountX is word 1: it must come after SendTabImage"},
        {"a word without its role", source({{2, "ReceiveTabImage = { value = 8 }"}}), "c.toml:3: ReceiveTabImage needs a line on its role"},
        {"a value that is no integer", source({{3, "QueueX = { value = \"12\", role = \"r\" }"}}), "c.toml:4: QueueX needs an integer value"},
        {"an unknown field", source({{3, "QueueX = { value = 12, role = \"r\", size = 2 }"}}), "c.toml:4: QueueX: unknown field 'size'"},
        {"seeds whose low bytes differ", source({{55, "ScoreScrambleSeed = { value = 1, role = \"r\" }"}}),
         "c.toml:56: ScoreScrambleSeed and ScoreUnscrambleSeed must share their low byte"},
        {"a syntax error", source({{9, "PromptIdleTransition = { value = 1"}}), "c.toml:10:"},
        {"a word given twice", source({}, "Unused56 = { value = 0, role = \"r\" }"), "c.toml:58:"},
    };
    // Only the start of each error is compared, so the syntax case and the duplicate case check
    // just the file and line. A missing word, such as SendPage at index 5 replaced by an empty
    // line, is reported with no line number.
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes;
        std::string error;
        EXPECT_FALSE(compileGameConstants(c.text, "c.toml", &bytes, &error)) << c.what;
        EXPECT_EQ(error.substr(0, c.message.size()), c.message) << c.what << ": " << error;
    }
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(compileGameConstants(last, "c.toml", &bytes, &error)) << error;
}
