// Fuzz target for the text sources of the data build: the first byte picks the reader (level
// bank, lane table, sound patch, song score; 'C' the game constants), the rest is the text. Each is parsed or refused
// with a message, never a crash or a hang; a level bank that parses prints back to a text
// that parses to the same bank, and its compiled bytes read back through the game's reader.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/lane_table_command.h"
#include "tools/level_bank_image.h"
#include "tools/game_constants_source.h"
#include "tools/level_text.h"
#include "tools/song_score.h"
#include "tools/sound_patch.h"

namespace {

void requireReason(bool ok, const std::string& error) {
    if (!ok && error.empty()) std::abort();  // a refusal always says why
}

void levelBank(const std::string& text) {
    BankSource source;
    std::string error;
    const bool ok = parseBankText(text, "fuzz.toml", &source, &error);
    requireReason(ok, error);
    if (!ok) return;
    const std::string printed = printBankText(source);
    BankSource again;
    if (!parseBankText(printed, "printed.toml", &again, &error) || printBankText(again) != printed) std::abort();
    const std::vector<uint8_t> image = encodeBankImage(*source.bank);
    if (encodeBankImage(*again.bank) != image) std::abort();
    BankSource decoded;
    if (!decodeBankImage(image.data(), image.size(), true, &decoded, &error)) std::abort();
    if (encodeBankImage(*decoded.bank) != image) std::abort();
}

void laneTable(const std::string& text) {
    uint8_t table[kLaneTableBytes];
    std::string error;
    requireReason(parseLaneTableSource(text, table, &error), error);
}

void soundPatch(const std::string& text) {
    size_t samples = 0;
    std::string error;
    requireReason(parseSoundPatchText(text, &samples, &error), error);
}

void songScore(const std::string& text) {
    std::vector<uint8_t> midi;
    std::string error;
    requireReason(compileSongScoreText(text, &midi, &error), error);
}

void gameConstants(const std::string& text) {
    std::vector<uint8_t> words;
    std::string error;
    const bool ok = compileGameConstants(text, "fuzz.toml", &words, &error);
    requireReason(ok, error);
    if (ok && words.size() != 228) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] == 'C') {
        gameConstants(text);
        return 0;
    }
    switch (data[0] % 4) {
        case 0: levelBank(text); break;
        case 1: laneTable(text); break;
        case 2: soundPatch(text); break;
        case 3: songScore(text); break;
    }
    return 0;
}
