// Levels: construction, deep copies, the stored form and the level identity.
#include "model/level.h"

#include <algorithm>
#include <cstring>

#include "core/byte_stream.h"
#include "core/exception.h"
#include "model/board.h"

namespace {

// A first name byte from 201 up carries the unlock requirement instead of a character.
constexpr int kFirstRequirementByte = 201;
constexpr int kRequirementZeroByte = 244;

// A byte from 201 to 244 gives 244 − b, so 201 gives 43 and 244 gives 0; a byte above 244 gives
// 255 − b, so 245 gives 10.
int requirementOfByte(int b) { return b <= 244 ? 244 - b : 255 - b; }

// The stored length of a text: at most its limit, and one byte less when a requirement
// byte has to go in front to keep the first character.
struct StoredText {
    const char* bytes;
    int length;
    // True when the first character would read as a requirement byte, so a requirement-zero byte
    // is written before it.
    bool guardByte;
};

// The name is cut to kMaxNameLength, and to one less when it needs the guard, so guard and text
// together stay within the limit that readLength checks.
StoredText storedName(const String& name) {
    const int length = std::min(name.length(), kMaxNameLength);
    const bool guard = length > 0 && static_cast<unsigned char>(name.text()[0]) >= kFirstRequirementByte;
    return {name.text(), guard ? std::min(length, kMaxNameLength - 1) : length, guard};
}

int storedLength(const String& text, int limit) { return std::min(text.length(), limit); }

void writeText(ByteStream& stream, const char* bytes, int length) {
    stream.writeU8(static_cast<uint8_t>(length));
    stream.write(bytes, length);
}

// The buffer has one byte more than the text, for the terminating zero.
void readText(ByteStream& stream, String& text, int length) {
    char* buffer = text.buffer(length + 1);
    stream.read(buffer, length);
    buffer[length] = 0;
}

// The length is one byte, so at most 255; one above limit throws, which Level::read turns into a
// refused level.
int readLength(ByteStream& stream, int limit) {
    const int length = static_cast<int>(stream.readU8());
    if (length > limit) throw new IOException();
    return length;
}

}  // namespace

// The tiles start zero-filled by the value-initialising new.
Level::Level() : tiles(new TileCode[kTileCount]()) {}

Level::~Level() {
    // Whatever frees a level (a bank replaced, cleared or pasted over) leaves no board on it.
    releaseCurrentLevel(this);
    // The level owns its tile array and each piece in its lists; the counts bound what is freed,
    // so a level refused part way through reading frees just what it had read.
    delete[] tiles;
    for (int i = 0; i < sceneryGroupCount; ++i) delete sceneryGroups[i];
    for (int i = 0; i < arrowCount; ++i) delete arrows[i];
    for (int i = 0; i < carPortCount; ++i) delete carPorts[i];
    for (int i = 0; i < sprayShopCount; ++i) delete sprayShops[i];
}

void Level::setDefaultTexts() {
    name.assign("(un-named)");
    subtitle.assign("");
    note.assign("");
}

// A deep copy: each scenery group and piece is cloned, so freeing either level leaves the other
// whole.
Level* Level::clone() const {
    Level* copy = new Level();
    copy->offsetX = offsetX;
    copy->offsetY = offsetY;
    copy->valid = valid;
    copy->name.copyFrom(name);
    copy->subtitle.copyFrom(subtitle);
    copy->note.copyFrom(note);
    std::memcpy(copy->tiles, tiles, kTileCount);
    copy->hintCount = hintCount;
    copy->revealedHints = revealedHints;
    copy->hintArrows = hintArrows;
    copy->rating = rating;
    copy->hintMinutesWord = hintMinutesWord;
    copy->hintXs = hintXs;
    copy->hintYs = hintYs;
    copy->sceneryGroupCount = sceneryGroupCount;
    for (int i = 0; i < sceneryGroupCount; ++i) copy->sceneryGroups[i] = sceneryGroups[i]->clone();
    copy->arrowCount = arrowCount;
    for (int i = 0; i < arrowCount; ++i) copy->arrows[i] = arrows[i]->clone();
    copy->carPortCount = carPortCount;
    for (int i = 0; i < carPortCount; ++i) copy->carPorts[i] = carPorts[i]->clone();
    copy->sprayShopCount = sprayShopCount;
    for (int i = 0; i < sprayShopCount; ++i) copy->sprayShops[i] = sprayShops[i]->clone();
    return copy;
}

// Must match write byte for byte: empty scenery groups are skipped in both, the guard adds one
// byte, and the 11 are the ten hint bytes plus the car-port count byte.
int Level::storedSize() const {
    const StoredText storedNameText = storedName(name);
    int size = 78 + storedNameText.length + (storedNameText.guardByte ? 1 : 0) +
               storedLength(subtitle, kMaxSubtitleLength) + storedLength(note, kMaxNoteLength);
    for (int i = 0; i < sceneryGroupCount; ++i)
        if (sceneryGroups[i]->count > 0) size += 4 + 4 * sceneryGroups[i]->count;
    size += 1 + ArrowPiece::storedSize() * arrowCount;
    size += 11 + CarPort::storedSize() * carPortCount;
    size += 1 + SprayShop::storedSize() * sprayShopCount;
    return size;
}

void Level::write(ByteStream& stream) const {
    const StoredText storedNameText = storedName(name);
    // The length byte counts the guard, and the guard byte 244 reads back as requirement 0 and is
    // taken off the name's length.
    if (storedNameText.guardByte) {
        stream.writeU8(static_cast<uint8_t>(storedNameText.length + 1));
        stream.writeU8(kRequirementZeroByte);
        stream.write(storedNameText.bytes, storedNameText.length);
    } else {
        writeText(stream, storedNameText.bytes, storedNameText.length);
    }
    writeText(stream, subtitle.text(), storedLength(subtitle, kMaxSubtitleLength));
    writeText(stream, note.text(), storedLength(note, kMaxNoteLength));
    stream.writeU8(rating);
    stream.write(tiles, kTileCount);
    int writtenGroups = 0;
    for (int i = 0; i < sceneryGroupCount; ++i)
        if (sceneryGroups[i]->count > 0) ++writtenGroups;
    // The count is of non-empty groups only, matching the groups written below.
    stream.writeU16(static_cast<uint16_t>(writtenGroups));
    for (int i = 0; i < sceneryGroupCount; ++i)
        if (sceneryGroups[i]->count > 0) sceneryGroups[i]->write(stream);
    stream.writeU8(static_cast<uint8_t>(arrowCount));
    for (int i = 0; i < arrowCount; ++i) arrows[i]->write(stream);
    stream.writeU16(hintArrows);
    stream.writeU32(hintMinutesWord);
    stream.writeU16(hintXs);
    stream.writeU16(hintYs);
    stream.writeU8(static_cast<uint8_t>(carPortCount));
    for (int i = 0; i < carPortCount; ++i) carPorts[i]->write(stream);
    stream.writeU8(static_cast<uint8_t>(sprayShopCount));
    for (int i = 0; i < sprayShopCount; ++i) sprayShops[i]->write(stream);
}

// Any failure, false or a thrown IOException, deletes the part-built level and returns null; a
// level read whole is centred on its tiles and validated.
Level* Level::read(ByteStream& stream) {
    Level* level = new Level();
    bool ok = false;
    try {
        ok = level->readBody(stream);
    } catch (IOException* e) {
        deleteException(e);
    }
    if (!ok) {
        delete level;
        return nullptr;
    }
    level->centreOnTiles();
    level->validate();
    return level;
}

// Reads everything after the empty level exists; false (or IOException) refuses the level.
bool Level::readBody(ByteStream& stream) {
    int nameLength = readLength(stream, kMaxNameLength);
    if (nameLength > 0) {
        uint8_t first;
        if (!stream.tryReadU8(&first)) return false;
        // A first byte from 201 up is the unlock requirement, not text, so one byte fewer of the
        // name follows.
        if (first >= kFirstRequirementByte) {
            unlockRequirement = requirementOfByte(first);
            --nameLength;
        } else {
            // Otherwise the byte is stepped back over, so the name is read whole.
            stream.seek(stream.position - 1 - stream.origin);
        }
    }
    readText(stream, name, nameLength);
    readText(stream, subtitle, readLength(stream, kMaxSubtitleLength));
    readText(stream, note, readLength(stream, kMaxNoteLength));
    rating = static_cast<uint8_t>(readLength(stream, kMaxRating));
    stream.read(tiles, kTileCount);
    for (int i = 0; i < kTileCount; ++i)
        if (tiles[i] > kHighestTileCode) return false;

    const int groups = static_cast<int>(stream.readU16());
    // More groups than scenery types cannot be valid, since each type has at most one group.
    if (groups > kSceneryTypeCount) return false;
    bool typeSeen[kSceneryTypeCount] = {};
    for (int i = 0; i < groups; ++i) {
        SceneryGroup* group = SceneryGroup::read(stream);
        if (!group) return false;
        // The group is held by the level before the duplicate check, so the destructor frees it
        // when the level is refused.
        sceneryGroups[sceneryGroupCount++] = group;
        if (typeSeen[group->type]) return false;  // one group per type
        typeSeen[group->type] = true;
    }

    const int arrowTotal = readLength(stream, kMaxArrows);
    for (int i = 0; i < arrowTotal; ++i) {
        ArrowPiece* arrow = ArrowPiece::read(stream);
        if (!arrow) return false;
        arrows[arrowCount++] = arrow;
    }

    hintArrows = static_cast<uint16_t>(stream.readU16());
    hintMinutesWord = stream.readU32();
    hintXs = static_cast<uint16_t>(stream.readU16());
    hintYs = static_cast<uint16_t>(stream.readU16());
    // Each non-zero byte among the first kMaxHints bytes of the minutes word counts as one hint.
    hintCount = 0;
    for (int i = 0; i < kMaxHints; ++i)
        if (((hintMinutesWord >> (8 * i)) & 255u) != 0) ++hintCount;
    for (int i = 0; i < hintCount; ++i)
        if (hintArrowIndex(i) >= arrowCount || hintX(i) >= kBoardColumns || hintY(i) >= kBoardRows)
            return false;
    // When two hints share a tile the later one goes; j runs downward, so a removal only shifts
    // hints already compared with i.
    for (int i = 0; i < hintCount; ++i)
        for (int j = hintCount - 1; j > i; --j)
            if (hintX(j) == hintX(i) && hintY(j) == hintY(i)) removeHint(j);

    const int ports = readLength(stream, kMaxCarPorts);
    for (int i = 0; i < ports; ++i) {
        CarPort* port = CarPort::read(stream);
        if (!port) return false;
        carPorts[carPortCount++] = port;
    }
    const int shops = readLength(stream, kMaxSprayShops);
    for (int i = 0; i < shops; ++i) {
        SprayShop* shop = SprayShop::read(stream);
        if (!shop) return false;
        sprayShops[sprayShopCount++] = shop;
    }
    return true;
}

// The non-empty tiles give columns c0 to c1 and rows r0 to r1, and the offsets put that block in
// the middle of the playfield.
void Level::centreOnTiles() {
    int c0 = 100, r0 = 100, c1 = -101, r1 = -101;  // c1 + 1 and r1 + 1 start at -100
    for (int r = 0; r < kBoardRows; ++r)
        for (int c = 0; c < kBoardColumns; ++c) {
            if (tiles[r * kBoardColumns + c] == kTileEmpty) continue;
            c0 = std::min(c0, c);
            c1 = std::max(c1, c);
            r0 = std::min(r0, r);
            r1 = std::max(r1, r);
        }
    // With tiles in columns 2 to 5 the block is 4 tiles wide, and column 2 starts (kPlayfieldWidth
    // − 4 × kTileUnits) / 2 from the left; on an empty board the width is −200 tiles and the
    // offset works out to kPlayfieldWidth / 2, rounded down.
    offsetX = ((kPlayfieldWidth - (c1 + 1 - c0) * kTileUnits) >> 1) - c0 * kTileUnits;
    offsetY = ((kPlayfieldHeight - (r1 + 1 - r0) * kTileScreenHeight) >> 1) - r0 * kTileScreenHeight;
    gBoardOffsetX = offsetX;
    gBoardOffsetY = offsetY;
}

// Name, subtitle and tiles are added byte by byte in that order, then the pieces; the note, the
// rating and the unlock requirement never enter the identity.
uint32_t Level::checksum() const {
    ProductSumChecksum check;
    check.product = 0;  // so the first byte's factor never enters; stored identities rely on it
    for (int i = 0; i < name.length(); ++i) addChecksumByte(check, static_cast<uint8_t>(name.text()[i]));
    for (int i = 0; i < subtitle.length(); ++i)
        addChecksumByte(check, static_cast<uint8_t>(subtitle.text()[i]));
    for (int i = 0; i < kTileCount; ++i) addChecksumByte(check, tiles[i]);
    for (int i = 0; i < arrowCount; ++i) arrows[i]->addToChecksum(check);
    for (int i = 0; i < carPortCount; ++i) carPorts[i]->addToChecksum(check);
    for (int i = 0; i < sprayShopCount; ++i) sprayShops[i]->addToChecksum(check);
    return check.word();
}

void Level::removeHint(int i) {
    if (i < 0 || i >= hintCount) return;
    // Each packed field drops entry i, and the entries above it move down one slot with the top
    // slot becoming 0: four 4-bit entries A B C D without entry 1 become A C D 0.
    auto removeField = [i](uint32_t word, int bits) {
        const uint32_t fieldMask = (1u << bits) - 1;
        uint32_t result = 0;
        int slot = 0;
        for (int k = 0; k < kMaxHints; ++k) {
            if (k == i) continue;
            result |= ((word >> (bits * k)) & fieldMask) << (bits * slot++);
        }
        return result;
    };
    hintArrows = static_cast<uint16_t>(removeField(hintArrows, 4));
    hintMinutesWord = removeField(hintMinutesWord, 8);
    hintXs = static_cast<uint16_t>(removeField(hintXs, 4));
    hintYs = static_cast<uint16_t>(removeField(hintYs, 4));
    --hintCount;
}

// Off the board every tile reads as empty, so callers may ask about neighbours past the edge.
TileCode levelTileAt(const Level& level, int column, int row) {
    if (column < 0 || column >= kBoardColumns || row < 0 || row >= kBoardRows) return kTileEmpty;
    return level.tiles[row * kBoardColumns + column];
}
