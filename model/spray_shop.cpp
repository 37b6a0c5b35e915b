// Spray-shops: stored form, copying, identity bytes, placement, mirroring and the tick.
#include "model/spray_shop.h"

#include "core/byte_stream.h"
#include "core/exception.h"
#include "model/board.h"

// reset() runs first, so whatever it assigns to kind and direction is replaced by the SprayShop
// kind and the westward default set after it.
SprayShop::SprayShop() {
    reset();
    kind = ObjectKind::SprayShop;
    direction = Direction::West;
}

// Reads the seven bytes in the order write emits them: tile x, tile y, direction, then the from
// and to colour of side A and then of side B. Any failed range check throws an IOException
// pointer, which the handler below turns into a null result.
SprayShop* SprayShop::read(ByteStream& stream) {
    SprayShop* shop = new SprayShop();
    try {
        shop->tileX = static_cast<uint8_t>(stream.readU8());
        if (shop->tileX >= kBoardColumns) throw new IOException();
        shop->tileY = static_cast<uint8_t>(stream.readU8());
        if (shop->tileY >= kBoardRows) throw new IOException();
        shop->direction = static_cast<uint8_t>(stream.readU8());
        if (shop->direction > Direction::North) throw new IOException();
        for (SpraySide& side : shop->sides) {
            side.fromColour = static_cast<uint8_t>(stream.readU8());
            side.toColour = static_cast<uint8_t>(stream.readU8());
            // Both bytes of a side are read before either is checked, and colour 0 passes the
            // check because it marks an unused side.
            if (side.fromColour > CarColour::Highest || side.toColour > CarColour::Highest)
                throw new IOException();
        }
    } catch (IOException* e) {
        // The exception is thrown as a pointer, so it is freed here along with the half-read shop.
        deleteException(e);
        delete shop;
        return nullptr;
    }
    return shop;
}

// Writes exactly storedSize() bytes; the lane points and timers are not stored, because place()
// derives the points again from position, direction and the lane side.
void SprayShop::write(ByteStream& stream) const {
    stream.writeU8(tileX);
    stream.writeU8(tileY);
    stream.writeU8(direction);
    for (const SpraySide& side : sides) {
        stream.writeU8(side.fromColour);
        stream.writeU8(side.toColour);
    }
}

SprayShop* SprayShop::clone() const {
    SprayShop* copy = new SprayShop();
    copy->copyFrom(*this);
    return copy;
}

// The header assignment copies only the LevelObjectHeader part. The spray timers are not copied,
// so a clone keeps the zeros from its constructor.
void SprayShop::copyFrom(const SprayShop& other) {
    static_cast<LevelObjectHeader&>(*this) = other;
    sides[0] = other.sides[0];
    sides[1] = other.sides[1];
    animationTimerMs = other.animationTimerMs;
}

// Only direction and the four colours feed the checksum; the tile position does not.
void SprayShop::addToChecksum(ProductSumChecksum& check) const {
    addChecksumByte(check, direction);
    for (const SpraySide& side : sides) {
        addChecksumByte(check, side.fromColour);
        addChecksumByte(check, side.toColour);
    }
}

// Offsets 24 and 40 place both points inside the tile. Driving on the left, A is at (+24,+24) and
// B at (+40,+40) for every direction. Driving on the right, a North or South shop gets A (+40,+24)
// and B (+24,+40), and any other direction just swaps the two points.
void SprayShop::placePoints(bool driveOnLeft) {
    const int x = tileX * kTileUnits;
    const int y = tileY * kTileUnits;
    const bool eastWestRoad = direction == Direction::North || direction == Direction::South;
    IntPoint a{x + 24, y + 24};
    IntPoint b{x + 40, y + 40};
    if (!driveOnLeft) {
        if (eastWestRoad) {
            a = {x + 40, y + 24};
            b = {x + 24, y + 40};
        } else {
            a = {x + 40, y + 40};
            b = {x + 24, y + 24};
        }
    }
    sides[0].point = a;
    sides[1].point = b;
}

void SprayShop::place() {
    placePoints(gDriveOnLeft != 0);
    // A freshly placed shop starts with no spray running on either side.
    sprayTimerMs[0] = sprayTimerMs[1] = 0;
}

// Placed for the side being switched to, like the car-ports, so that a level mirrored
// twice is the level it was.
void SprayShop::mirror() {
    // Column c becomes kBoardColumns-1-c, so column 0 and the last column trade places and
    // mirroring twice restores the column.
    tileX = static_cast<uint8_t>(kBoardColumns - 1 - tileX);
    placePoints(gDriveOnLeft == 0);
}

// The animation timer wraps: at 30 with dtMs 50 it goes to -20 and then to 980. Spray timers count
// down only while positive, so 20 with dtMs 50 stops at -30; startSpray later adds 700 to that,
// giving 670.
void SprayShop::tick(int dtMs) {
    animationTimerMs -= dtMs;
    if (animationTimerMs < 0) animationTimerMs += kSprayAnimationMs;
    for (int32_t& timer : sprayTimerMs)
        if (timer > 0) timer -= dtMs;
}
