// The random player's bank files, saved as the game saves them (laid out for left drive).
#include "random_play_banks.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "game/data/game_data.h"
#include "model/arrow_piece.h"
#include "model/board.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/level_bank_storage.h"

namespace {
// Mirrors the bank in place when the game drives on the right, so the file always holds the
// left-drive layout; the second mirror puts the in-memory bank, which may be a built-in one, back
// as it was.
void save(LevelBank& bank, const std::string& path) {
    if (!gDriveOnLeft) bank.mirrorLevels();
    saveBankFile(bank, path.c_str());
    if (!gDriveOnLeft) bank.mirrorLevels();
}
}  // namespace

void saveForeignBank(const std::string& path) {
    LevelBank foreign;
    foreign.setName("Elsewhere");
    const Level* model = gBuiltInBanks[1]->levels[0];
    Level* stray = model->clone();
    // The extra arrow is added only when the level has room for one; a full level is saved without
    // it.
    if (stray->arrowCount < kMaxArrows) {
        auto* arrow = new ArrowPiece();
        arrow->direction = 40;
        arrow->colourSet = 7;
        stray->arrows[stray->arrowCount++] = arrow;
    }
    foreign.appendLevel(stray);
    Level* counts = model->clone();
    // The chained assignment sets both the send and the receive count of each car-port to 255.
    for (int i = 0; i < counts->carPortCount; ++i) counts->carPorts[i]->sendCount = counts->carPorts[i]->receiveCount = 255;
    foreign.appendLevel(counts);
    foreign.appendLevel(new Level());
    save(foreign, path);
}

void writeRandomPlayBanks(const std::string& folder) {
    save(*gBuiltInBanks[0], folder + "Maple Street.cvl");
    // The last built-in bank, whatever the number of loaded banks.
    save(*gBuiltInBanks[gBuiltInBankCount - 1], folder + "city-pack.cvl");
    saveForeignBank(folder + "elsewhere.cvl");
}

void writeHostileBanks(const std::string& folder) {
    const std::string model = folder + "elsewhere.cvl";
    saveForeignBank(model);
    std::ifstream in(model, std::ios::binary);
    // The whole foreign bank as written, which every hostile copy below is cut or altered from.
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto write = [&](const std::string& name, const std::vector<char>& content) {
        std::ofstream(folder + name, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    };
    write("empty.cvl", {});
    write("half.cvl", std::vector<char>(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2)));
    // std::min keeps the cut inside a file shorter than 12 bytes.
    write("header only.cvl", std::vector<char>(bytes.begin(), bytes.begin() + static_cast<long>(std::min<size_t>(bytes.size(), 12))));
    std::vector<char> flipped = bytes;
    // XOR with 0x5A changes every seventh byte from index 5 on (5, 12, 19, …) and leaves the
    // others as saved.
    for (size_t i = 5; i < flipped.size(); i += 7) flipped[i] = static_cast<char>(flipped[i] ^ 0x5A);
    write("flipped.cvl", flipped);
    std::vector<char> noise(bytes.size());
    uint32_t state = 12345;
    // With its fixed seed this linear congruential step gives the same noise each run; each byte
    // is the top 8 bits of the 32-bit state, which wraps modulo 2^32.
    for (char& c : noise) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 24);
    write("noise.cvl", noise);
}
