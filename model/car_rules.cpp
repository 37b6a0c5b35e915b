// How a car holds sub-cells and picks headings: occupancy, arrows, straight-on, junction turns,
// the plan at each sub-cell centre and the way out after a long wait.
#include <array>
#include <bit>
#include <cstdint>

#include "core/crt_random.h"
#include "model/arrow_piece.h"
#include "model/board.h"
#include "model/car.h"

namespace {

constexpr int kWideReplanAfterTicks = 1000;
constexpr int kNoStraightAfterTicks = 100;

bool laneAt(int cell) { return cell >= 0 && gLaneMap[cell] != 0; }

// The heading bits of h and its neighbours (and their neighbours when wide); a car without
// heading (-2) gets the neighbours 5 and 7 by the same arithmetic.
constexpr unsigned nearHeadingBits(int h, bool wide) {
    unsigned bits = headingBit(h) | 1u << ((h - 1) & 7) | 1u << ((h + 1) & 7);
    if (wide) bits |= 1u << ((h - 2) & 7) | 1u << ((h + 2) & 7);
    return bits;
}

// The plan's narrow bits for the headings a car has (-2 .. 7), worked out once.
constexpr auto kNearHeadingBits = [] {
    std::array<uint8_t, 10> bits{};
    for (int h = -2; h < 8; ++h) bits[static_cast<size_t>(h + 2)] = static_cast<uint8_t>(nearHeadingBits(h, false));
    return bits;
}();

unsigned narrowHeadingBits(int h) {
    return static_cast<unsigned>(h + 2) < kNearHeadingBits.size() ? kNearHeadingBits[static_cast<size_t>(h + 2)]
                                                                   : nearHeadingBits(h, false);
}

// A single way still draws its number (as a choice among one), so that the sequence goes on
// as it always has.
int onlyHeading(int heading) {
    crtRand();
    return heading;
}

// The headings of mask's bits, lowest first.
int collectHeadings(unsigned mask, int* candidates) {
    int count = 0;
    for (mask &= 0xFFu; mask; mask &= mask - 1) candidates[count++] = std::countr_zero(mask);
    return count;
}

struct ArrowRule {
    int ignoredHeading;   // a car coming straight at the arrow passes it by
    int preferred;
    unsigned diagonals;
    int removeFirst, removeSecond;
};

// By Direction (East, South, West, North).
constexpr ArrowRule kArrowRules[4] = {
    {6, 2, (1u << 1) | (1u << 3), 5, 7},
    {0, 4, (1u << 3) | (1u << 5), 7, 1},
    {2, 6, (1u << 5) | (1u << 7), 3, 1},
    {4, 0, (1u << 1) | (1u << 7), 5, 3},
};

struct JunctionPair {
    int bitClear, bitSet;  // the heading taken while the tile's toggle bit is clear / set
    uint8_t toggleBit;
};

// By T-junction tile 7..10, for left and for right drive.
constexpr JunctionPair kJunctionPairs[4][2] = {
    {{5, 6, 1}, {3, 2, 1}},
    {{7, 0, 2}, {1, 0, 2}},
    {{2, 1, 4}, {6, 7, 4}},
    {{4, 3, 8}, {4, 5, 8}},
};

}  // namespace

// A car only ever gives up its own claims: after a re-plan the cell it left may already be
// another car's.
void Car::occupy(int cell) {
    if (cell < 0) return;
    if (firstWaiter) wakeWaiters();
    if (previousHeldCell >= 0 && gCarGrid[previousHeldCell] == this) gCarGrid[previousHeldCell] = nullptr;
    previousHeldCell = heldCell;
    heldCell = cell;
    gCarGrid[cell] = this;
}

void Car::vacate() {
    if (firstWaiter) wakeWaiters();
    if (heldCell >= 0 && gCarGrid[heldCell] == this) gCarGrid[heldCell] = nullptr;
    if (previousHeldCell >= 0 && gCarGrid[previousHeldCell] == this) gCarGrid[previousHeldCell] = nullptr;
}

void Car::setHeading(int h) {
    heading = previousHeading = h;
    targetCol = column();
    targetRow = row();
    if (isHeading(h)) {
        targetCol += kHeadingDeltaColumn[h];
        targetRow += kHeadingDeltaRow[h];
    }
    heldCell = previousHeldCell = -1;
    // A target outside the lane grid is a sub-cell without lane and never indexes the grid.
    targetCell = laneCellInGrid(targetCol, targetRow) ? laneCellIndex(targetCol, targetRow) : -1;
    if (laneAt(targetCell) && !gCarGrid[targetCell]) {
        blocked = 0;
        heldCell = targetCell;
        gCarGrid[targetCell] = this;
        return;
    }
    blocked = 1;
    if (waitTicks == 0) waitTicks = 1;
    if (!laneAt(targetCell)) heldCell = targetCell;
}

inline unsigned Car::applyArrowRule(int col, int row, unsigned mask, int h, bool noStraight) const {
    unsigned result = mask;
    const int tileX = col >> 2;
    const int tileY = row >> 2;
    const LevelObjectHeader* object = gObjectGrid[tileY * kBoardColumns + tileX];
    if (object && object->kind == ObjectKind::Arrow && object->isOnTile(tileX, tileY)) {
        const ArrowPiece& arrow = static_cast<const ArrowPiece&>(*object);
        if (arrow.admitsColour(colour) && arrow.direction <= Direction::North) {
            const ArrowRule& rule = kArrowRules[arrow.direction];
            if (h != rule.ignoredHeading) {
                if (mask & headingBit(rule.preferred)) {
                    result = headingBit(rule.preferred);
                } else if (mask & rule.diagonals) {
                    result = mask & rule.diagonals;
                } else {
                    if (result & ~headingBit(rule.removeFirst)) result &= ~headingBit(rule.removeFirst);
                    if (result & ~headingBit(rule.removeSecond)) result &= ~headingBit(rule.removeSecond);
                }
            }
        }
    }
    // A car whose only way is straight on keeps it, so the cell beyond is asked only when
    // there are others.
    if (!noStraight && result == mask && (mask & headingBit(h)) && mask != headingBit(h)) {
        const int aheadCol = col + kHeadingDeltaColumn[h];
        const int aheadRow = row + kHeadingDeltaRow[h];
        if (laneCellInGrid(aheadCol, aheadRow) && (gLaneMap[laneCellIndex(aheadCol, aheadRow)] & headingBit(h)))
            result = headingBit(h);
    }
    return result;
}

int Car::chooseHeading(int col, int row, const int* candidates, int count, int h) const {
    const int tile = (row >> 2) * kBoardColumns + (col >> 2);
    const int code = gTileCodes ? gTileCodes[tile] : kTileEmpty;
    if (count == 2 && code >= kTileFirstTJunction && code <= kTileLastTJunction) {
        const JunctionPair& pair = kJunctionPairs[code - kTileFirstTJunction][gDriveOnLeft ? 0 : 1];
        const bool matches = (candidates[0] == pair.bitClear && candidates[1] == pair.bitSet) ||
                             (candidates[0] == pair.bitSet && candidates[1] == pair.bitClear);
        if (matches) {
            const bool set = gJunctionToggles[tile] & pair.toggleBit;
            gJunctionToggles[tile] ^= pair.toggleBit;
            return set ? pair.bitSet : pair.bitClear;
        }
    }
    return candidates[static_cast<int>(randomFloat(static_cast<float>(count)))];
}

void Car::mirror() {
    auto mirrorCell = [](int32_t cell) {
        return cell < 0 ? cell : (cell / kLaneColumns) * kLaneColumns + (kLaneColumns - 1 - cell % kLaneColumns);
    };
    position.x = kBoardUnitsWide - position.x;
    if (targetCol >= 0) targetCol = kLaneColumns - 1 - targetCol;
    heading = mirrorHeading(heading);
    previousHeading = mirrorHeading(previousHeading);
    targetCell = mirrorCell(targetCell);
    heldCell = mirrorCell(heldCell);
    previousHeldCell = mirrorCell(previousHeldCell);
}

void Car::planAtCentre() {
    const int h = heading;
    previousHeading = h;
    if (laneCellInGrid(column(), row()) && targetCol >= 0) {
        if (laneCellInGrid(targetCol, targetRow)) {
            unsigned mask = gLaneMap[laneCellIndex(targetCol, targetRow)] & narrowHeadingBits(h);
            mask = applyArrowRule(targetCol, targetRow, mask, h, false) & 0xFFu;
            if (mask == 0) {
                heading = kNoHeading;
            } else {
                if ((mask & (mask - 1)) == 0) {  // one way (a bit count would be a library call here)
                    heading = onlyHeading(std::countr_zero(mask));
                } else {
                    int candidates[8];
                    const int count = collectHeadings(mask, candidates);
                    heading = chooseHeading(targetCol, targetRow, candidates, count, h);
                }
                targetCol += kHeadingDeltaColumn[heading];
                targetRow += kHeadingDeltaRow[heading];
            }
        }
        if (!laneCellInGrid(targetCol, targetRow)) targetCol = -1;
    }
    int nextCol = column();
    int nextRow = row();
    if (isHeading(heading)) {
        nextCol += kHeadingDeltaColumn[heading];
        nextRow += kHeadingDeltaRow[heading];
    }
    if (!laneCellInGrid(nextCol, nextRow)) {
        // Driving off the board: the car gives up its cells so that the lane behind stays open.
        vacate();
        targetCell = heldCell = previousHeldCell = -1;
        return;
    }
    targetCell = laneCellIndex(nextCol, nextRow);
    if (gCarGrid[targetCell]) {
        blocked = 1;
        waitTicks = 1;
    } else {
        occupy(targetCell);
    }
}

void Car::replanAfterLongWait() {
    const int remembered = heldCell;
    vacate();
    const int p = previousHeading;
    const int col = column();
    const int row = this->row();
    unsigned mask = laneCellInGrid(col, row) ? gLaneMap[laneCellIndex(col, row)] : 0;
    mask &= nearHeadingBits(p, waitTicks > kWideReplanAfterTicks);
    if (laneCellInGrid(col, row)) mask = applyArrowRule(col, row, mask, p, waitTicks > kNoStraightAfterTicks);
    mask &= nearHeadingBits(p, true);
    int candidates[8];
    const int count = collectHeadings(mask, candidates);
    if (count == 0) {
        gCarGrid[remembered] = this;
        return;
    }
    const int chosen = candidates[static_cast<int>(randomFloat(static_cast<float>(count)))];
    blocked = 0;
    setHeading(chosen);
    speed = 2;
    heldCell = remembered;
    occupy(blocked ? remembered : targetCell);
}
