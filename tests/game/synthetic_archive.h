// A small archive holding every entry the game's load reads, each replaceable or removable,
// written enciphered to a file for loadGameDataFrom.
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "../audio/wave_bytes.h"
#include "../model/bank_images.h"
#include "../render/image_fixtures.h"
#include "core/archive_cipher.h"
#include "core/archive_directory.h"
#include "game/data/game_constants.h"

inline unsigned greySample(int x, int y, int) { return unsigned(x * 40 + y * 20); }

// A resource set of `images` small PNG images and nothing else.
inline Bytes interfaceWithImages(int images) {
    const Bytes png = withPrefix({'I', 'M', 'G', 2}, makePng(2, 2, 6, 8, greySample));
    Bytes b = littleEndian(0, 2) + littleEndian(uint16_t(images), 2);
    for (int i = 0; i < images; ++i) b = b + littleEndian(0xFFFF, 2) + littleEndian(uint32_t(png.size()), 4) + png;
    for (int section = 0; section < 5; ++section) b = b + littleEndian(0, 2);  // rects, fonts, trees, transitions, lists
    return b;
}

inline Bytes storedBank(int levels, const char* name) {
    LevelBank* bank = sampleBank(levels, name);
    const std::vector<char> image = writeBank(*bank);
    delete bank;
    return Bytes(image.begin(), image.end());
}

// Entry 500: the count byte, then each bank behind its length.
inline Bytes builtInBanks(int count, int stored = -1) {
    Bytes b{uint8_t(count)};
    for (int i = 0; i < (stored < 0 ? count : stored); ++i) {
        const Bytes bank = storedBank(1, "Maple Street");
        b = b + littleEndian(uint32_t(bank.size()), 4) + bank;
    }
    return b;
}

// Word i is 3i - 7, except the seeds, which must share their low byte.
inline Bytes constantWords() {
    Bytes b;
    for (int i = 0; i < kGameConstantCount; ++i)
        b = b + littleEndian(uint32_t(i == GameConstant::ScoreScrambleSeed ? 3 * GameConstant::ScoreUnscrambleSeed - 7 : 3 * i - 7), 4);
    return b;
}

struct SyntheticArchive {
    SyntheticArchive() {
        const Bytes png = withPrefix({'I', 'M', 'G', 2}, makePng(2, 2, 6, 8, greySample));
        for (int id : {262, 263, 265, 266}) entries[id] = png;
        entries[264] = littleEndian(20, 2);
        for (int i = 0; i < 20; ++i) entries[264] = entries[264] + littleEndian(0, 2);  // 20 empty shapes
        entries[284] = Bytes(384, 0);
        entries[290] = interfaceWithImages(35);
        entries[299] = constantWords();
        const Bytes song = smfHeader(1) + smfTrack(ev(0, {0x90, 60, 100}) + ev(96, {0x80, 60, 0}) + ev(0, {0xFF, 0x2F, 0x00}));
        for (int id = 300; id <= 304; ++id) entries[id] = song;
        const Bytes sound = waveFile(chunk("fmt ", formatRecord(1, 1, 22050, 16)) + chunk("data", pcm16Values({0, 100, -100, 0})));
        for (int id = 400; id <= 408; ++id) entries[id] = sound;
        entries[500] = builtInBanks(2);
        entries[600] = storedBank(11, "Timed");
    }

    // The enciphered archive; the entry misplacedId (if any) points past the end of the file,
    // and extraTail bytes follow the last whole block.
    Bytes build(int misplacedId = -1, int extraTail = 0) const {
        const size_t count = entries.size();
        size_t at = kArchiveDirectoryStart + count * kArchiveEntryBytes;
        Bytes archive(at, 0);
        archive[4] = uint8_t(count);
        size_t slot = kArchiveDirectoryStart;
        for (const auto& [id, bytes] : entries) {
            archive[slot] = uint8_t(id);
            archive[slot + 1] = uint8_t(id >> 8);
            const uint32_t offset = uint32_t(id == misplacedId ? 1 << 20 : at);
            for (int k = 0; k < 4; ++k) archive[slot + 2 + k] = uint8_t(offset >> (8 * k));
            archive.insert(archive.end(), bytes.begin(), bytes.end());
            at += bytes.size();
            slot += kArchiveEntryBytes;
        }
        archive.resize((archive.size() + 15) / 16 * 16, 0);
        const uint32_t word = archiveCheckWord(archive.data() + 4, archive.size() - 4);
        for (int k = 0; k < 4; ++k) archive[size_t(k)] = uint8_t(word >> (8 * k));
        encipherArchive(archive.data(), archive.size());
        archive.resize(archive.size() + size_t(extraTail), 0x5A);
        return archive;
    }

    std::map<int, Bytes> entries;
};

inline bool writeFile(const std::string& path, const Bytes& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}
