// Watches the solution's run car by car: the sides by which each car enters and leaves each
// tile, the car-port that sent it, where it is delivered and where it is painted.
#include "tools/level_mechanics.h"

#include <array>
#include <bit>
#include <cstdint>

#include "model/board.h"
#include "model/car.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/spray_shop.h"
#include "tools/level_solution_run.h"

const char* const kMechanicWords[Mechanic::kCount] = {"empty", "spare", "loop", "zip", "twoside", "sendrecv", "tile16"};

namespace {

constexpr int kNoTile = -1;
constexpr int kSides = 9;  // by the step to the neighbouring tile, (dx + 1) * 3 + dy + 1
constexpr TileCode kFirstSpecialTile = 16;
constexpr TileCode kLastSpecialTile = 20;

int tileAt(IntPoint p) {
    const int col = (p.x - 8) >> 4, row = (p.y - 8) >> 4;
    return laneCellInGrid(col, row) ? (row >> 2) * kBoardColumns + (col >> 2) : kNoTile;
}

int side(int fromTile, int toTile) {
    const int dx = toTile % kBoardColumns - fromTile % kBoardColumns;
    const int dy = toTile / kBoardColumns - fromTile / kBoardColumns;
    return (dx + 1) * 3 + dy + 1;
}

bool isJunction(TileCode code) { return takesArrow(code) || (code >= kFirstSpecialTile && code <= kLastSpecialTile); }

uint64_t portBit(int port) { return port >= 0 ? 1ull << (port & 63) : 0; }

int portIndex(const LevelObjectHeader* object) {
    for (int i = 0; i < gCarPortCount; ++i)
        if (gCarPorts[i] == object) return i;
    return -1;
}

class MechanicsWatch : public RunWatch {
public:
    MechanicsWatch() : delivered_(gCarsDelivered) {}

    void carSent(int car, int port) override {
        Track& t = cars_[static_cast<size_t>(car)];
        t = Track{};
        t.sender = port;
        sent_ |= portBit(port);
    }

    void carStepped(int car, const Car& record, IntPoint before, bool kept) override {
        Track& t = cars_[static_cast<size_t>(car)];
        if (gCarsDelivered != delivered_) {
            delivered_ = gCarsDelivered;
            const int tile = tileAt(before);
            const int port = tile == kNoTile ? -1 : portIndex(gObjectGrid[tile]);
            if (port >= 0) {
                received_ |= portBit(port);
                sendersOf_[static_cast<size_t>(port & 63)] |= portBit(t.sender);
            }
        }
        if (!kept || !record.active) return;
        const int tile = tileAt(record.position);
        if (tile != kNoTile && t.colour >= 0 && record.colour != t.colour) painted(tile, record.position);
        t.colour = record.colour;
        if (tile == t.tile) return;
        if (t.tile != kNoTile && tile != kNoTile) cross(t, tile);
        t.tile = tile;
        if (tile != kNoTile && gTileCodes[tile] >= kFirstSpecialTile && gTileCodes[tile] <= kLastSpecialTile)
            mechanics_ |= Mechanic::Tile16;
    }

    unsigned mechanics() const {
        unsigned m = mechanics_;
        if (sent_ & received_) m |= Mechanic::SendRecv;
        for (uint64_t senders : sendersOf_)
            if (std::popcount(senders) >= 2) m |= Mechanic::Zip;
        for (int tile = 0; tile < kTileCount; ++tile) {
            const bool empty = takesArrow(gTileCodes[tile]) &&
                               !(gObjectGrid[tile] && gObjectGrid[tile]->kind == ObjectKind::Arrow);
            if (!empty) continue;
            for (const Entry& e : entries_[static_cast<size_t>(tile)]) {
                if (std::popcount(e.exits) < 2) continue;
                m |= Mechanic::Empty;
                if (std::popcount(e.senders) >= 2) m |= Mechanic::Zip;
            }
        }
        return m;
    }

private:
    struct Track {
        int sender = -1;
        int tile = kNoTile;
        int colour = -1;
        int entered = -1;  // the side by which it entered its tile
        std::array<int8_t, kTileCount> leftBy;  // the side by which it last left each tile
        Track() { leftBy.fill(-1); }
    };
    // The cars that entered a junction by one side: the sides they left by, their senders.
    struct Entry {
        unsigned exits = 0;
        uint64_t senders = 0;
    };

    // From t.tile into the neighbouring tile. Coming back into a tile by another side than
    // the one it left by, the car has gone round a loop (on a tree it can only come back the
    // way it went).
    void cross(Track& t, int tile) {
        const int exit = side(t.tile, tile), entry = side(tile, t.tile);
        if (t.entered >= 0 && isJunction(gTileCodes[t.tile])) {
            Entry& e = entries_[static_cast<size_t>(t.tile)][static_cast<size_t>(t.entered)];
            e.exits |= 1u << exit;
            e.senders |= portBit(t.sender);
        }
        t.leftBy[static_cast<size_t>(t.tile)] = static_cast<int8_t>(exit);
        const int8_t left = t.leftBy[static_cast<size_t>(tile)];
        if (left >= 0 && left != entry) mechanics_ |= Mechanic::Loop;
        t.entered = entry;
    }

    void painted(int tile, IntPoint at) {
        const LevelObjectHeader* object = gObjectGrid[tile];
        if (!object || object->kind != ObjectKind::SprayShop) return;
        const SprayShop& shop = static_cast<const SprayShop&>(*object);
        unsigned& sides = shopSides_[static_cast<size_t>(shopIndex(shop))];
        for (int i = 0; i < 2; ++i)
            if (shop.sides[i].point == at) sides |= 1u << i;
        if (sides == 3) mechanics_ |= Mechanic::TwoSide;
    }

    static int shopIndex(const SprayShop& shop) {
        for (int i = 0; i < gSprayShopCount; ++i)
            if (gSprayShops[i] == &shop) return i & 63;
        return 0;
    }

    std::array<Track, kCarPoolSize> cars_;
    std::array<std::array<Entry, kSides>, kTileCount> entries_{};
    std::array<unsigned, 64> shopSides_{};
    std::array<uint64_t, 64> sendersOf_{};  // by receiving car-port: the car-ports that sent its cars
    uint64_t sent_ = 0, received_ = 0;
    int32_t delivered_;
    unsigned mechanics_ = 0;
};

}  // namespace

unsigned solutionMechanics(Level& level, const std::vector<SolutionArrow>& solution) {
    PuzzleRun run(level, true);
    for (const PlacedArrow& p : placedSolution(solution)) run.place(p);
    MechanicsWatch watch;
    run.watch(&watch);
    const bool won = run.play().end == RunEnd::Won;
    const unsigned mechanics = watch.mechanics();
    releaseAllCars();
    if (!won) return 0;
    return mechanics | (static_cast<size_t>(level.arrowCount) > solution.size() ? Mechanic::Spare : 0);
}

std::string mechanicWords(unsigned mechanics) {
    std::string words;
    for (int i = 0; i < Mechanic::kCount; ++i)
        if (mechanics & (1u << i)) words += (words.empty() ? "" : ",") + std::string(kMechanicWords[i]);
    return words.empty() ? "-" : words;
}
