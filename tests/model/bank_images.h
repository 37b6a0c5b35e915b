// Test helpers: sample levels and banks, and bank images assembled byte by byte.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/memory_stream.h"
#include "model/checksum.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/level_bank_file.h"

// A small playable-looking level: a road, a car-port and one decoration.
inline Level* sampleLevel(int n) {
    Level* level = new Level();
    level->setName(("Level " + std::to_string(n)).c_str());
    level->setSubtitle("sub");
    level->setNote("note");
    // The rating runs from 1 to 10 as n cycles.
    level->rating = static_cast<uint8_t>(1 + n % 10);
    level->tiles[n % kTileCount] = kTileStraightNorthSouth;
    CarPort* port = new CarPort();
    // The car-port's column cycles with n, and its row is always 2.
    port->tileX = static_cast<uint8_t>(n % kBoardColumns);
    port->tileY = 2;
    port->direction = Direction::South;
    level->carPorts[level->carPortCount++] = port;
    return level;
}

inline LevelBank* sampleBank(int levels, const char* name = "Maple Street") {
    LevelBank* bank = new LevelBank();
    bank->setName(name);
    bank->setTitle("Test Title");
    for (int i = 0; i < levels; ++i) bank->appendLevel(sampleLevel(i));
    return bank;
}

inline std::vector<char> writeBank(const LevelBank& bank) {
    // Sized to storedSize. A failed write returns an empty vector.
    std::vector<char> image(static_cast<size_t>(bank.storedSize()));
    MemoryStream stream(image.data(), 0, static_cast<int>(image.size()));
    if (!bank.write(stream)) image.clear();
    return image;
}

// Reads a copy, since reading unscrambles in place.
inline LevelBank* readBank(std::vector<char> image, int size, BankReadError* error = nullptr) {
    MemoryStream stream(image.data(), 0, static_cast<int>(image.size()));
    return LevelBank::read(stream, size, error);
}

// The plain body of a bank image (from the version on), sealed by sealBankImage.
struct BankBody {
    std::vector<char> bytes;
    void u8(int v) { bytes.push_back(static_cast<char>(v)); }
    // Writes the four bytes least significant first.
    void u32(uint32_t v) { for (int i = 0; i < 4; ++i) u8(static_cast<int>((v >> (8 * i)) & 255)); }
    // Stores the float's own bit pattern, least significant byte first.
    void version(float v) { uint32_t bits; std::memcpy(&bits, &v, 4); u32(bits); }
    void raw(const std::vector<char>& more) { bytes.insert(bytes.end(), more.begin(), more.end()); }
    // The length is a single byte, so a field holds fewer than 256 characters.
    void field(const std::string& text) { u8(static_cast<int>(text.size())); for (char c : text) u8(c); }
};

// The image is the checksum word, little-endian, over the plain body, followed by the body
// scrambled in place.
inline std::vector<char> sealBankImage(const BankBody& body) {
    ProductSumChecksum check;
    for (char c : body.bytes) addChecksumByte(check, static_cast<uint8_t>(c));
    std::vector<char> image(4);
    const uint32_t word = check.word();
    for (int i = 0; i < 4; ++i) image[i] = static_cast<char>(word >> (8 * i));
    image.insert(image.end(), body.bytes.begin(), body.bytes.end());
    // Scrambling starts past the four checksum bytes, which stay plain, and runs after the
    // checksum is taken.
    LevelBankScrambler::scramble(image.data() + 4, static_cast<int>(body.bytes.size()));
    return image;
}

// The stored bytes of one level.
inline std::vector<char> storedLevel(const Level& level) {
    std::vector<char> bytes(static_cast<size_t>(level.storedSize()));
    MemoryStream stream(bytes.data(), 0, static_cast<int>(bytes.size()));
    // The write's result is not checked, so the bytes are whatever the write produced.
    level.write(stream);
    return bytes;
}
