// Stored levels and board objects: reading, writing, sizes, identities and refused input.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "core/memory_stream.h"
#include "model/board.h"
#include "model/level.h"

namespace {

// A stored level built field by field, little-endian.
struct StoredLevelBytes {
    // Bytes in the order the level reader consumes them. The helpers below append, and never patch
    // earlier bytes.
    std::vector<char> bytes;
    void u8(int v) { bytes.push_back(static_cast<char>(v)); }
    // Low byte first. For example, 500 is appended as 244 and then 1.
    void u16(int v) { u8(v & 255); u8((v >> 8) & 255); }
    // Two 16-bit halves, low half first, which gives four bytes in little-endian order.
    void u32(uint32_t v) { u16(v & 0xFFFF); u16(v >> 16); }
    // A length byte followed by the characters, with no terminator.
    void text(const char* t) {
        u8(static_cast<int>(std::strlen(t)));
        for (const char* c = t; *c; ++c) u8(*c);
    }
};

// The defaults describe a level the reader accepts. Each refusal case changes one field, so any
// failure can be laid on that field alone.
struct LevelParts {
    int nameLength = 1, nameByte = 'A', rating = 1, tileCode = 1;
    int groupType = 3, pointCount = 1;
    int arrowCount = 1;
    int hintArrows = 0, hintX = 2, hintY = 3;
    uint32_t hintMinutes = 5;
    int portX = 7, portY = 8, portDirection = 3, sendLength = 1, receiveLength = 1;
    uint32_t sendColours = 1, receiveColours = 2;
    int shopDirection = 1, shopTo = 4;
    StoredLevelBytes build() const {
        StoredLevelBytes s;
        s.u8(nameLength);
        // The first name byte is chosen by the test, because a high first byte is read as
        // something other than a name.
        for (int i = 0; i < nameLength; ++i) s.u8(i == 0 ? nameByte : 'b');
        s.text("sub");
        s.text("note");
        s.u8(rating);
        // Only tile 20 receives the chosen code, and every other tile is 0.
        for (int i = 0; i < kTileCount; ++i) s.u8(i == 20 ? tileCode : 0);
        s.u16(1);
        s.u16(groupType);
        s.u16(pointCount);
        // At most two points are written whatever pointCount claims, so a large count makes the
        // reader run out of bytes.
        for (int i = 0; i < pointCount && i < 2; ++i) { s.u16(100); s.u16(200); }
        s.u8(arrowCount);
        for (int i = 0; i < arrowCount; ++i) { s.u8(Direction::North); s.u8(5); }
        // Arrow, column and row are packed in 4-bit fields and minutes in bytes, one field per
        // hint. The default zeros plus 5 minutes give one hint on arrow 0 at (2, 3).
        s.u16(hintArrows);
        s.u32(hintMinutes);
        s.u16(hintX);
        s.u16(hintY);
        s.u8(1);
        s.u8(portX); s.u8(portY); s.u8(portDirection);
        // The send word, its length, a count of 8 and an interval of 500.
        s.u32(sendColours); s.u8(sendLength); s.u8(8); s.u16(500);
        s.u32(receiveColours); s.u8(receiveLength); s.u8(8);
        s.u8(1);
        // One spray shop on tile (2, 2), followed by its facing and side bytes.
        s.u8(2); s.u8(2); s.u8(shopDirection); s.u8(1); s.u8(shopTo); s.u8(0); s.u8(0);
        return s;
    }
};

// The reader returns null for input it refuses, so tests can compare the result with nullptr.
std::unique_ptr<Level> readLevel(std::vector<char>& bytes) {
    MemoryStream stream(bytes.data(), 0, static_cast<int>(bytes.size()));
    return std::unique_ptr<Level>(Level::read(stream));
}

std::vector<char> writeLevel(const Level& level) {
    // The buffer has 8 bytes to spare, and it is then trimmed to what write actually produced. As
    // a result, the comparisons with storedSize and with the source bytes see exactly the written
    // length.
    std::vector<char> bytes(level.storedSize() + 8);
    MemoryStream stream(bytes.data(), 0, static_cast<int>(bytes.size()));
    level.write(stream);
    bytes.resize(stream.position);
    return bytes;
}

}  // namespace

TEST(StoredLevel, ReadsWhatItWritesAndSizesMatch) {
    StoredLevelBytes stored = LevelParts{}.build();
    auto level = readLevel(stored.bytes);
    ASSERT_NE(level, nullptr);
    EXPECT_STREQ(level->name.text(), "A");
    EXPECT_EQ(level->unlockRequirement, 0);
    EXPECT_EQ(level->carPorts[0]->tileX, 7);
    // Arrows in the toolbar are not on the board, so their column reads as kUnsetByte.
    EXPECT_EQ(level->arrows[0]->tileX, kUnsetByte);
    EXPECT_EQ(level->arrows[0]->tileY, 0);
    EXPECT_EQ(level->hintCount, 1);
    EXPECT_EQ(level->storedSize(), static_cast<int>(stored.bytes.size()));
    // Writing reproduces the source bytes exactly, so the layout of the reader and of the writer
    // must match field for field.
    EXPECT_EQ(writeLevel(*level), stored.bytes);
    std::unique_ptr<Level> copy(level->clone());
    EXPECT_EQ(writeLevel(*copy), stored.bytes);
    EXPECT_EQ(copy->checksum(), level->checksum());
}

TEST(StoredLevel, RefusesValuesThatWouldIndexPastATable) {
    struct Case { const char* what; std::function<void(LevelParts&)> change; };
    // Each case pushes one field one step past its range. For example, rating 11 is refused
    // because the allowed range is 0..10.
    const Case cases[] = {
        {"name too long", [](LevelParts& p) { p.nameLength = 49; }},
        {"rating", [](LevelParts& p) { p.rating = 11; }},
        {"tile code", [](LevelParts& p) { p.tileCode = 24; }},
        {"scenery type", [](LevelParts& p) { p.groupType = 127; }},
        {"point count", [](LevelParts& p) { p.pointCount = 20000; }},
        {"arrow count", [](LevelParts& p) { p.arrowCount = 17; }},
        {"hint arrow", [](LevelParts& p) { p.hintArrows = 1; }},
        {"hint column", [](LevelParts& p) { p.hintX = 8; }},
        {"car-port column", [](LevelParts& p) { p.portX = 8; }},
        {"car-port row", [](LevelParts& p) { p.portY = 9; }},
        {"car-port direction", [](LevelParts& p) { p.portDirection = 4; }},
        {"send colour", [](LevelParts& p) { p.sendColours = 9; }},
        {"receive colour beyond the length", [](LevelParts& p) { p.receiveColours = 0xB0000002; }},
        {"send length", [](LevelParts& p) { p.sendLength = 9; }},
        {"receive length", [](LevelParts& p) { p.receiveLength = 9; }},
        {"spray-shop direction", [](LevelParts& p) { p.shopDirection = 4; }},
        {"spray colour", [](LevelParts& p) { p.shopTo = 9; }},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh defaults, so only its own change is present.
        LevelParts parts;
        c.change(parts);
        StoredLevelBytes stored = parts.build();
        EXPECT_EQ(readLevel(stored.bytes), nullptr) << c.what;
    }
    StoredLevelBytes stored = LevelParts{}.build();
    // Every shorter prefix, from 0 bytes up to one byte short, must be refused, so the reader has
    // to check for the end before each field it reads.
    for (size_t cut = 0; cut < stored.bytes.size(); ++cut) {
        std::vector<char> shorter(stored.bytes.begin(), stored.bytes.begin() + cut);
        EXPECT_EQ(readLevel(shorter), nullptr) << "cut at " << cut;
    }
}

TEST(StoredLevel, RequirementByteAndNames) {
    LevelParts parts;
    // A one-byte name of 250 is read as unlock requirement 5 and leaves the name empty.
    parts.nameByte = 250;
    StoredLevelBytes stored = parts.build();
    auto level = readLevel(stored.bytes);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->unlockRequirement, 5);
    EXPECT_STREQ(level->name.text(), "");
    // A name that starts with a byte of 201 or more keeps it through writing and reading.
    level->setName("\xC9tienne");
    auto bytes = writeLevel(*level);
    EXPECT_EQ(static_cast<int>(bytes.size()), level->storedSize());
    auto back = readLevel(bytes);
    ASSERT_NE(back, nullptr);
    // The writer guards the real first byte 0xC9, so it comes back as a name character and the
    // requirement stays 0.
    EXPECT_STREQ(back->name.text(), "\xC9tienne");
    EXPECT_EQ(back->unlockRequirement, 0);
    // Names longer than the format holds are cut, not stored so that the bank cannot be read.
    level->setName(std::string(60, 'x').c_str());
    bytes = writeLevel(*level);
    EXPECT_EQ(static_cast<int>(bytes.size()), level->storedSize());
    back = readLevel(bytes);
    ASSERT_NE(back, nullptr);
    // A 60-character name is cut to kMaxNameLength, and storedSize still matches what was written.
    EXPECT_EQ(back->name.length(), kMaxNameLength);
}

TEST(StoredLevel, DuplicateHintTilesCollapseAndEmptyLevelsCentre) {
    LevelParts parts;
    parts.arrowCount = 2;
    // The low nibble gives arrow 0 and the high nibble arrow 1, so there are two hints.
    parts.hintArrows = 0x10;
    // The low byte holds the first hint's minutes, 1, and the next byte the second's, 2.
    parts.hintMinutes = 0x0201;
    parts.hintX = 0x22;  // both hints on column 2, row 3
    parts.hintY = 0x33;
    StoredLevelBytes stored = parts.build();
    auto level = readLevel(stored.bytes);
    ASSERT_NE(level, nullptr);
    // Both hints are on (2, 3), so only the first is kept, with its minutes of 1.
    EXPECT_EQ(level->hintCount, 1);
    EXPECT_EQ(level->hintMinutes(0), 1);
    Level empty;
    empty.centreOnTiles();
    // A level with no tiles centres on these fixed offsets.
    EXPECT_EQ(empty.offsetX, 256);
    EXPECT_EQ(empty.offsetY, 216);
}

TEST(LevelIdentity, CoversNameTilesAndObjectsOnly) {
    Level level;
    level.setName("A");
    level.setSubtitle("");
    EXPECT_EQ(level.checksum(), 0x00010041u);
    const uint32_t before = level.checksum();
    level.setNote("other note");
    level.rating = 9;
    // The note and the rating are left out of the identity, while a change to a tile alters it.
    EXPECT_EQ(level.checksum(), before);
    level.tiles[5] = 2;
    EXPECT_NE(level.checksum(), before);
    ProductSumChecksum fileCheck;
    addChecksumByte(fileCheck, 'A');
    // The same name byte alone in a fresh checksum gives a different word, so level identity is
    // not just the checksum of the name.
    EXPECT_EQ(fileCheck.word(), 0x00410041u);
}

TEST(CarPort, PlacementAndMirroring) {
    // The placement points below are those for left-hand driving.
    gDriveOnLeft = 1;
    CarPort port;
    port.tileX = port.tileY = 0;
    port.direction = Direction::West;
    port.sendCount = 300;
    port.carsLeftToSend = 7;
    // Placing the port sets its points but keeps the count of cars still to send.
    port.place(0);
    EXPECT_EQ(port.carsLeftToSend, 7);
    EXPECT_EQ(port.spawnPoint, (IntPoint{40, 40}));
    EXPECT_EQ(port.arrivalPoint, (IntPoint{56, 24}));
    EXPECT_EQ(port.spawnHeading, kHeadingWest);
    port.mirror();
    EXPECT_EQ(port.tileX, 7);
    EXPECT_EQ(port.direction, Direction::East);
    // Mirroring reflects x across the 512-pixel board: 512 - 40 = 472 and 512 - 56 = 456.
    EXPECT_EQ(port.spawnPoint, (IntPoint{472, 40}));
    EXPECT_EQ(port.arrivalPoint, (IntPoint{456, 24}));
    char bytes[17];
    MemoryStream stream(bytes, 0, 17);
    port.write(stream);
    // Byte 8 comes after the three position bytes, the 4-byte send word and the length byte. It
    // holds the send count in one byte, so 300 is written as 44.
    EXPECT_EQ(static_cast<unsigned char>(bytes[8]), 300 & 255);
}

TEST(SprayShop, MirroringTwiceGivesBackItsPointsAndPositionLeavesTheIdentity) {
    gDriveOnLeft = 1;
    SprayShop a, b;
    a.tileX = 2; a.tileY = 3; a.direction = Direction::North;
    b = a;
    b.tileX = 5;
    ProductSumChecksum ca, cb;
    a.addToChecksum(ca);
    b.addToChecksum(cb);
    // The two shops differ only in their column, and their checksums match.
    EXPECT_EQ(ca.word(), cb.word());
    a.place();
    const SpraySide before[2] = {a.sides[0], a.sides[1]};
    a.mirror();
    // After one mirror under left drive, column 2 becomes 7 - 2 = 5.
    EXPECT_EQ(a.sides[0].point, (IntPoint{5 * 64 + 40, 3 * 64 + 24}));  // right drive
    gDriveOnLeft = 0;
    // Mirroring again under right drive gives back the points from before the first mirror.
    a.mirror();
    gDriveOnLeft = 1;
    EXPECT_EQ(a.sides[0].point, before[0].point);
    EXPECT_EQ(a.sides[1].point, before[1].point);
}
