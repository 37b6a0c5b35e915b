// Level editing: objects and their tiles, scenery points, hints, and moving the level by a tile.
#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "model/board.h"
#include "model/level.h"
#include "model/scenery_catalogue.h"

namespace {

constexpr int kFirstSceneryCapacity = 16;

// North gives 12 and South 14; East and West swap 13 and 15 when gDriveOnLeft is set.
TileCode carPortTileCode(int direction) {
    const bool left = gDriveOnLeft != 0;
    switch (direction) {
        case Direction::North: return 12;
        case Direction::South: return 14;
        case Direction::East: return left ? 13 : 15;
        default: return left ? 15 : 13;
    }
}

// The bytes are unsigned, so only the upper bounds need testing; a toolbar arrow's 255 fails them.
bool onBoard(const LevelObjectHeader& object) {
    return object.tileX < kBoardColumns && object.tileY < kBoardRows;
}

// Removes object from list (count entries), clearing its live grid entry, and frees it.
template <typename T>
void removeObject(T** list, int32_t& count, T* object) {
    // An object not in the list is neither freed nor touched.
    T** found = std::find(list, list + count, object);
    if (found == list + count) return;
    // The cell is cleared only while it still points at this object, so another object recorded
    // there survives.
    if (gObjectGrid && onBoard(*object)) {
        LevelObjectHeader*& cell = gObjectGrid[object->tileY * kBoardColumns + object->tileX];
        if (cell == object) cell = nullptr;
    }
    delete object;
    // Later entries slide down in order and the freed last slot is nulled.
    std::copy(found + 1, list + count, found);
    list[--count] = nullptr;
}

// Word 0x1234, i 1, value 0xF gives 0x12F4; only the low four bits of value are kept.
void setNibble(uint16_t& word, int i, int value) {
    word = static_cast<uint16_t>((word & ~(15u << (4 * i))) | ((value & 15u) << (4 * i)));
}

// Row or column rotations of a kBoardColumns x kBoardRows array by one place.
template <typename T>
void rotateRows(T* cells, bool left) {
    // Left brings column 1 to the front so column 0 wraps to the end; right brings the last column
    // to the front.
    for (int r = 0; r < kBoardRows; ++r) {
        T* row = cells + r * kBoardColumns;
        if (left) std::rotate(row, row + 1, row + kBoardColumns);
        else std::rotate(row, row + kBoardColumns - 1, row + kBoardColumns);
    }
}

template <typename T>
void rotateColumns(T* cells, bool up) {
    for (int c = 0; c < kBoardColumns; ++c) {
        // The strided column is copied out, then written back shifted: moving up, row r takes old
        // row r+1 and the top row wraps to the bottom.
        T column[kBoardRows];
        for (int r = 0; r < kBoardRows; ++r) column[r] = cells[r * kBoardColumns + c];
        for (int r = 0; r < kBoardRows; ++r)
            cells[r * kBoardColumns + c] = column[up ? (r + 1) % kBoardRows : (r + kBoardRows - 1) % kBoardRows];
    }
}

// Stays in 0..size-1 for negative values: wrap(-1, 8) = 7.
int wrap(int value, int size) { return (value % size + size) % size; }

// One step of a scenery coordinate with a single wrap at size.
int16_t steppedCoordinate(int value, int delta, int size) {
    // Only one size is added or removed: at size 640, 10 - 20 gives 630 and 630 + 20 gives 10.
    value += delta;
    if (value < 0) value += size;
    else if (value >= size && delta > 0) value -= size;
    return static_cast<int16_t>(value);
}

// A scenery centre moved by delta; a mirrored point keeps its sign (a centre of 0 has none).
int16_t shiftedSceneryX(int x, int delta) {
    // A point at -100 moved by 20 becomes -120; a centre of 0 takes the first branch and stays
    // unmirrored.
    if (x >= 0) return steppedCoordinate(x, delta, kPlayfieldWidth);
    return static_cast<int16_t>(-steppedCoordinate(-x, delta, kPlayfieldWidth));
}

}  // namespace

// A refused port is not stored and stays with the caller; a stored one is freed by removeCarPort.
// Only a port on the board sets its tile.
bool Level::addCarPort(CarPort* port) {
    if (carPortCount >= kMaxCarPorts) return false;
    carPorts[carPortCount++] = port;
    if (onBoard(*port)) tiles[port->tileY * kBoardColumns + port->tileX] = carPortTileCode(port->direction);
    return true;
}

// Facing east or west gives the north-south straight, any other facing the east-west one.
bool Level::addSprayShop(SprayShop* shop) {
    if (sprayShopCount >= kMaxSprayShops) return false;
    sprayShops[sprayShopCount++] = shop;
    const bool eastOrWest = shop->direction == Direction::East || shop->direction == Direction::West;
    if (onBoard(*shop))
        tiles[shop->tileY * kBoardColumns + shop->tileX] = eastOrWest ? kTileStraightNorthSouth : kTileStraightEastWest;
    return true;
}

void Level::removeCarPort(CarPort* port) { removeObject(carPorts, carPortCount, port); }
void Level::removeSprayShop(SprayShop* shop) { removeObject(sprayShops, sprayShopCount, shop); }

// Scenery is one group per type, so the group count cannot pass the number of types.
bool Level::addSceneryPoint(int type, int x, int y) {
    if (type < 0 || type >= kSceneryTypeCount) return false;
    SceneryGroup* group = nullptr;
    for (int i = 0; i < sceneryGroupCount && !group; ++i)
        if (sceneryGroups[i]->type == type) group = sceneryGroups[i];
    if (!group) {
        if (sceneryGroupCount >= kSceneryTypeCount) return false;
        group = new SceneryGroup();
        group->type = static_cast<uint16_t>(type);
        group->points = new SceneryPoint[kFirstSceneryCapacity];
        group->capacity = kFirstSceneryCapacity;
        sceneryGroups[sceneryGroupCount++] = group;
    }
    // Removing a point at the same spot first keeps coordinates unique: adding one twice leaves
    // one entry.
    group->removePoint(x, y);
    if (group->count == group->capacity) group->grow();
    if (group->count == group->capacity) return false;  // the group is at its largest
    group->points[group->count++] = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
    return true;
}

// Only the first group of the type is touched; an emptied group is freed and later groups slide
// down in order.
void Level::removeSceneryPoint(int type, int x, int y) {
    for (int i = 0; i < sceneryGroupCount; ++i) {
        SceneryGroup* group = sceneryGroups[i];
        if (group->type != type) continue;
        group->removePoint(x, y);
        if (group->count == 0) {
            delete group;
            std::copy(sceneryGroups + i + 1, sceneryGroups + sceneryGroupCount, sceneryGroups + i);
            sceneryGroups[--sceneryGroupCount] = nullptr;
        }
        return;
    }
}

// Gives type -1 and point (0, 0) when no decoration covers the spot.
void Level::sceneryAt(int x, int y, int* type, int* pointX, int* pointY) const {
    const int queryX = std::abs(x);
    int found = -1, foundX = 0, foundY = 0;
    for (int g = 0; g < sceneryGroupCount; ++g) {
        const SceneryGroup& group = *sceneryGroups[g];
        const SceneryType& sprite = gSceneryTypes[group.type];
        for (int i = 0; i < group.count; ++i) {
            const SceneryPoint& p = group.points[i];
            const int left = sceneryLeft(sprite, p.x);
            const int w = static_cast<int>(sprite.w), h = static_cast<int>(sprite.h);
            // Matching uses magnitudes and takes the point as bottom centre: w 20, h 30 at (-50,
            // 100) covers |x| 40..59 and y 71..100.
            if (queryX < left || queryX >= left + w || y <= p.y - h || y > p.y) continue;
            const bool none = found < 0 || foundY == 0;
            const bool currentGround = !none && !gSceneryTypes[found].upperLayer;
            // A find at y 0 counts as none. An upper-layer sprite replaces a ground find, or an
            // upper one only when its bottom is lower; a ground sprite replaces only a ground
            // find, so the last ground hit wins.
            if ((none || p.y > foundY || currentGround) && (sprite.upperLayer || none || currentGround)) {
                found = group.type;
                foundX = p.x;
                foundY = p.y;
            }
        }
    }
    *type = found;
    *pointX = foundX;
    *pointY = foundY;
}

// Hints refer to arrows by this list position.
int Level::arrowIndex(const ArrowPiece* arrow) const {
    for (int i = 0; i < arrowCount; ++i)
        if (arrows[i] == arrow) return i;
    return -1;
}

int Level::hintOfArrow(const ArrowPiece* arrow) const {
    const int index = arrowIndex(arrow);
    if (index < 0) return -1;
    for (int i = 0; i < hintCount; ++i)
        if (hintArrowIndex(i) == index) return i;
    return -1;
}

ArrowPiece* Level::hintArrow(int i) const {
    const int index = hintArrowIndex(i);
    // An index that is negative or past the arrow list gives null.
    return index >= 0 && index < arrowCount ? arrows[index] : nullptr;
}

bool Level::addHint(const ArrowPiece* arrow, int minutes, int column, int row) {
    const int index = arrowIndex(arrow);
    // At most one hint per arrow, and none for an arrow outside the level.
    if (index < 0 || hintCount >= kMaxHints || hintOfArrow(arrow) >= 0) return false;
    const int slot = hintCount++;
    // Index, column and row take a nibble per slot and minutes a byte, each kept to its low bits.
    setNibble(hintArrows, slot, index);
    setHintMinutes(slot, minutes);
    setNibble(hintXs, slot, column);
    setNibble(hintYs, slot, row);
    return true;
}

bool Level::setHintMinutes(int i, int minutes) {
    if (!hasHint(i)) return false;
    // Slot i owns byte i; 300 minutes are stored as 44.
    hintMinutesWord = (hintMinutesWord & ~(255u << (8 * i))) | ((static_cast<uint32_t>(minutes) & 255u) << (8 * i));
    return true;
}

bool Level::setHintX(int i, int column) {
    if (!hasHint(i)) return false;
    setNibble(hintXs, i, column);
    return true;
}

bool Level::setHintY(int i, int row) {
    if (!hasHint(i)) return false;
    setNibble(hintYs, i, row);
    return true;
}

// Gives 0 when every value of gHintMinutes is taken.
int Level::unusedHintMinutes() const {
    for (int minutes : gHintMinutes) {
        bool used = false;
        for (int i = 0; i < hintCount; ++i) used = used || hintMinutes(i) == minutes;
        if (!used) return minutes;
    }
    return 0;
}

int Level::hintAt(int column, int row) const {
    for (int i = 0; i < hintCount; ++i)
        if (hintX(i) == column && hintY(i) == row) return i;
    return -1;
}

// Moves everything by one tile column (dc) or row (dr), with wrap-around.
void Level::shiftBy(int dc, int dr) {
    // Only one axis moves: the grids turn one place by the sign of dc, or of dr when dc is 0, so
    // callers pass one step of ±1. gObjectGrid turns with the tiles so entries stay under their
    // objects.
    if (dc != 0) {
        rotateRows(tiles, dc < 0);
        if (gObjectGrid) rotateRows(gObjectGrid, dc < 0);
    } else {
        rotateColumns(tiles, dr < 0);
        if (gObjectGrid) rotateColumns(gObjectGrid, dr < 0);
    }
    auto move = [dc, dr](LevelObjectHeader& o) {
        if (o.tileX == kUnsetByte) return;  // an arrow waiting in the toolbar
        o.tileX = static_cast<uint8_t>(wrap(o.tileX + dc, kBoardColumns));
        o.tileY = static_cast<uint8_t>(wrap(o.tileY + dr, kBoardRows));
    };
    for (int i = 0; i < carPortCount; ++i) move(*carPorts[i]);
    for (int i = 0; i < sprayShopCount; ++i) move(*sprayShops[i]);
    for (int i = 0; i < arrowCount; ++i) move(*arrows[i]);
    for (int i = 0; i < hintCount; ++i) {
        setNibble(hintXs, i, wrap(hintX(i) + dc, kBoardColumns));
        setNibble(hintYs, i, wrap(hintY(i) + dr, kBoardRows));
    }
    for (int g = 0; g < sceneryGroupCount; ++g)
        for (int i = 0; i < sceneryGroups[g]->count; ++i) {
            SceneryPoint& p = sceneryGroups[g]->points[i];
            // Pixel coordinates: a tile step is kTileUnits across or kTileScreenHeight down,
            // wrapped once at the playfield size.
            if (dc != 0) p.x = shiftedSceneryX(p.x, dc * kTileUnits);
            if (dr != 0) p.y = steppedCoordinate(p.y, dr * kTileScreenHeight, kPlayfieldHeight);
        }
}

void Level::shiftLeft() { shiftBy(-1, 0); }
void Level::shiftRight() { shiftBy(1, 0); }
void Level::shiftUp() { shiftBy(0, -1); }
void Level::shiftDown() { shiftBy(0, 1); }

// Hints are not tested.
bool Level::isBlank() const {
    for (int i = 0; i < kTileCount; ++i)
        if (tiles[i] != kTileEmpty) return false;
    return sceneryGroupCount == 0 && arrowCount == 0 && carPortCount == 0 && sprayShopCount == 0;
}
