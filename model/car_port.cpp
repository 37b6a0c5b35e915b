// Car-ports: stored form, copying, identity bytes, placement for the drive side, mirroring.
#include "model/car_port.h"

#include "core/byte_stream.h"
#include "core/exception.h"
#include "model/board.h"

namespace {

// Offsets within the tile for both drive sides, chosen in placePoints by gDriveOnLeft.
struct PortPlacement {
    uint8_t spawnHeading;
    IntPoint spawnLeft, arrivalLeft, spawnRight, arrivalRight;
};

// By Direction (East, South, West, North): offsets inside the tile.
constexpr PortPlacement kPlacements[4] = {
    {kHeadingEast, {24, 24}, {8, 40}, {24, 40}, {8, 24}},
    {kHeadingSouth, {40, 24}, {24, 8}, {24, 24}, {40, 8}},
    {kHeadingWest, {40, 40}, {56, 24}, {40, 24}, {56, 40}},
    {kHeadingNorth, {24, 40}, {40, 56}, {40, 40}, {24, 56}},
};

// Checks all kMaxSequenceLength elements, not just the stored length, so unused trailing elements
// must also be valid colours.
bool sequenceColoursValid(ColourSequence s) {
    for (int i = 0; i < kMaxSequenceLength; ++i)
        if (sequenceElement(s, i) > CarColour::Highest) return false;
    return true;
}

}  // namespace

CarPort::CarPort() {
    reset();
    kind = ObjectKind::CarPort;
}

// Fields are read in the order write emits them, 17 bytes in all. The exceptions are thrown as
// pointers and caught here, where both the exception and the half-filled port are freed.
CarPort* CarPort::read(ByteStream& stream) {
    CarPort* port = new CarPort();
    try {
        port->tileX = static_cast<uint8_t>(stream.readU8());
        if (port->tileX >= kBoardColumns) throw new IOException();
        port->tileY = static_cast<uint8_t>(stream.readU8());
        if (port->tileY >= kBoardRows) throw new IOException();
        port->direction = static_cast<uint8_t>(stream.readU8());
        if (port->direction > Direction::North) throw new IOException();
        port->sendColours = stream.readU32();
        port->sendLength = static_cast<uint8_t>(stream.readU8());
        // Both counts are stored as one byte, so only 0..255 survive a write and read.
        port->sendCount = static_cast<int16_t>(stream.readU8());
        port->sendInterval = static_cast<int16_t>(stream.readU16());
        port->receiveColours = stream.readU32();
        port->receiveLength = static_cast<uint8_t>(stream.readU8());
        port->receiveCount = static_cast<int16_t>(stream.readU8());
        if (port->sendLength > kMaxSequenceLength || port->receiveLength > kMaxSequenceLength ||
            !sequenceColoursValid(port->sendColours) || !sequenceColoursValid(port->receiveColours))
            throw new IOException();
    } catch (IOException* e) {
        deleteException(e);
        delete port;
        return nullptr;
    }
    return port;
}

// The counts and interval are cut to the stored width, so larger values come back changed after a
// read.
void CarPort::write(ByteStream& stream) const {
    stream.writeU8(tileX);
    stream.writeU8(tileY);
    stream.writeU8(direction);
    stream.writeU32(sendColours);
    stream.writeU8(sendLength);
    stream.writeU8(static_cast<uint8_t>(sendCount));
    stream.writeU16(static_cast<uint16_t>(sendInterval));
    stream.writeU32(receiveColours);
    stream.writeU8(receiveLength);
    stream.writeU8(static_cast<uint8_t>(receiveCount));
}

// Copies the header and the listed fields only. lightTimerMs, sendCountdown, the request timers,
// bonusCarIndex, emergencyCountdownMs and carSpeed keep the target's own values.
void CarPort::copyPlayFields(const CarPort& other) {
    static_cast<LevelObjectHeader&>(*this) = other;
    spawnPoint = other.spawnPoint;
    arrivalPoint = other.arrivalPoint;
    lightPeriodMs = other.lightPeriodMs;
    lightPhase = other.lightPhase;
    indicatorPhase = other.indicatorPhase;
    spawnHeading = other.spawnHeading;
    sendLength = other.sendLength;
    sendIndex = other.sendIndex;
    receiveLength = other.receiveLength;
    receiveIndex = other.receiveIndex;
    sendCount = other.sendCount;
    receiveCount = other.receiveCount;
    carsLeftToSend = other.carsLeftToSend;
    sendColours = other.sendColours;
    receiveColours = other.receiveColours;
    sendInterval = other.sendInterval;
    carsToReceive = other.carsToReceive;
}

// The points and heading are copied as they are, not recomputed for the present drive side.
CarPort* CarPort::clone() const {
    CarPort* copy = new CarPort();
    copy->copyPlayFields(*this);
    return copy;
}

void CarPort::copyFrom(const CarPort& other) {
    copyPlayFields(other);
    // Reloads both counts and recomputes the points for the present drive side.
    place(3);
}

// The points enter as their low bytes only; each sequence is added low byte first.
void CarPort::addToChecksum(ProductSumChecksum& check) const {
    const uint8_t bytes[] = {
        direction,
        static_cast<uint8_t>(spawnPoint.x), static_cast<uint8_t>(spawnPoint.y),
        static_cast<uint8_t>(arrivalPoint.x), static_cast<uint8_t>(arrivalPoint.y),
        spawnHeading, sendLength, receiveLength,
        static_cast<uint8_t>(sendCount), static_cast<uint8_t>(receiveCount),
    };
    for (uint8_t b : bytes) addChecksumByte(check, b);
    for (int i = 0; i < 4; ++i) addChecksumByte(check, static_cast<uint8_t>(sendColours >> (8 * i)));
    for (int i = 0; i < 4; ++i) addChecksumByte(check, static_cast<uint8_t>(receiveColours >> (8 * i)));
}

// Both points start at the tile corner, tile times kTileUnits. An out-of-range direction leaves
// them there and keeps spawnHeading. Otherwise East with left drive puts spawn at corner plus (24,
// 24) and arrival at corner plus (8, 40).
void CarPort::placePoints(bool driveOnLeft) {
    const IntPoint corner{tileX * kTileUnits, tileY * kTileUnits};
    spawnPoint = arrivalPoint = corner;
    if (direction > Direction::North) return;
    const PortPlacement& p = kPlacements[direction];
    const IntPoint spawn = driveOnLeft ? p.spawnLeft : p.spawnRight;
    const IntPoint arrival = driveOnLeft ? p.arrivalLeft : p.arrivalRight;
    spawnPoint = {corner.x + spawn.x, corner.y + spawn.y};
    arrivalPoint = {corner.x + arrival.x, corner.y + arrival.y};
    spawnHeading = p.spawnHeading;
}

void CarPort::place(int flags) {
    // Flags 3 reload both counts, 0 neither.
    if (flags & 1) carsLeftToSend = sendCount;
    if (flags & 2) carsToReceive = receiveCount;
    indicatorPhase = sendIndex = receiveIndex = 0;
    sendCountdown = sendInterval;
    lightTimerMs = lightPeriodMs;
    // Starting at 2 makes the first timer wrap move the light to 0.
    lightPhase = 2;
    placePoints(gDriveOnLeft != 0);
}

// Flips the column and swaps East and West in both direction and spawnHeading. North and South
// stay unchanged.
void CarPort::mirror() {
    tileX = static_cast<uint8_t>(kBoardColumns - 1 - tileX);
    if (direction == Direction::East) direction = Direction::West;
    else if (direction == Direction::West) direction = Direction::East;
    if (spawnHeading == kHeadingWest) spawnHeading = kHeadingEast;
    else if (spawnHeading == kHeadingEast) spawnHeading = kHeadingWest;
    placePoints(gDriveOnLeft == 0);  // the side being switched to
}

// A lane sub-cell is 16 units square: a spawn point of (88, 40) gives row 2, column 5, and so cell
// 2 * kLaneColumns + 5.
int CarPort::spawnCell() const {
    return (spawnPoint.y >> 4) * kLaneColumns + (spawnPoint.x >> 4);
}
