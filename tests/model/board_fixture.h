// Test fixture: a board with the built lane table, a car pool and recorded simulation calls.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/crt_random.h"
#include "model/board.h"
#include "model/car.h"
#include "model/game_mode.h"
#include "model/level.h"
#include "model/simulation_hooks.h"
#include "model/spray_shop.h"

// Counts deliveries and logs the other hook calls in order as short strings, such as "burst 3 8"
// or "hide 2".
struct RecordingHooks : SimulationHooks {
    std::vector<std::string> calls;
    int delivered = 0;
    int wrong = 0;
    void carDelivered(Car&, CarPort&) override { ++delivered; }
    void wrongDelivery(Car&, CarPort&) override { ++wrong; }
    void playSound(GameSound sound) override { calls.push_back("sound " + std::to_string(static_cast<int>(sound))); }
    // Only the size and count reach the log. The position and the last two arguments are ignored.
    void particleBurst(int, int, int size, int count, int, int) override {
        calls.push_back("burst " + std::to_string(size) + " " + std::to_string(count));
    }
    void showToolbarArrow(int slot, ArrowPiece&) override { calls.push_back("show " + std::to_string(slot)); }
    void hideToolbarSlot(int slot) override { calls.push_back("hide " + std::to_string(slot)); }
};

// Reads up to one byte more than the table size, so an oversized file fails SetUp's size check. A
// missing file returns an empty vector.
inline std::vector<uint8_t> builtLaneTable() {
#ifdef _WIN32
    const std::string path = std::string("Z:") + CORVANEL_LANE_TABLE;
#else
    const std::string path = CORVANEL_LANE_TABLE;
#endif
    // The extra byte is what lets an oversized file show up as the wrong size.
    std::vector<uint8_t> bytes(kLaneTableSize + 1);
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return {};
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
    return bytes;
}

class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        laneTable = builtLaneTable();
        // A failed check here ends SetUp before the board is allocated, and the test body is not
        // run.
        ASSERT_EQ(laneTable.size(), static_cast<size_t>(kLaneTableSize));
        resetPlayfieldGlobals();
        allocateCarPool();
        allocateBoard();
        installLaneTable(laneTable.data());
        setSimulationHooks(&hooks);
        gGameState = GameState::Running;
        gTimedMode = false;
        // A fixed seed makes every run draw the same random numbers.
        crtSrand(1);
    }
    // Frees the pool and board and restores the front-end state and the timed flag that SetUp
    // changed.
    void TearDown() override {
        freeCarPool();
        freeBoard();
        setSimulationHooks(nullptr);
        gGameState = GameState::FrontEnd;
        gTimedMode = false;
    }

    // One fixed update of a puzzle run: car-ports, spray-shops, then the cars, oldest first.
    void update(int dtMs = 16) {
        for (int i = 0; i < gCarPortCount; ++i) gCarPorts[i]->tick(dtMs, true);
        for (int i = 0; i < gSprayShopCount; ++i) gSprayShops[i]->tick(dtMs);
        // Runs from the oldest car through each previous link.
        for (Car* car = gOldestCar; car;) {
            // The next car is taken before the step, so the walk never reads this car's link after
            // stepping it.
            Car* newer = car->previous;
            car->step(dtMs);
            car = newer;
        }
    }

    std::vector<uint8_t> laneTable;
    RecordingHooks hooks;
};

// Level building helpers.
inline void setTile(Level& level, int x, int y, TileCode code) { level.tiles[y * kBoardColumns + x] = code; }

inline CarPort* addPort(Level& level, int x, int y, int direction, ColourSequence send, int sendLength,
                        ColourSequence receive, int receiveLength, int count = 2) {
    CarPort* port = new CarPort();
    port->tileX = static_cast<uint8_t>(x);
    port->tileY = static_cast<uint8_t>(y);
    port->direction = static_cast<uint8_t>(direction);
    port->sendColours = send;
    port->sendLength = static_cast<uint8_t>(sendLength);
    port->receiveColours = receive;
    port->receiveLength = static_cast<uint8_t>(receiveLength);
    // The send and receive counts both take the same value, 2 by default.
    port->sendCount = port->receiveCount = static_cast<int16_t>(count);
    level.carPorts[level.carPortCount++] = port;
    // The drive side is read when the port is added, so it must be set before the level is built.
    const bool left = gDriveOnLeft != 0;
    // North gives 12 and South 14. East gives 15 when driving on the right and 13 on the left;
    // West gives the opposite.
    setTile(level, x, y, static_cast<TileCode>(direction == Direction::North ? 12
                                               : direction == Direction::East ? (left ? 13 : 15)
                                               : direction == Direction::South ? 14 : (left ? 15 : 13)));
    return port;
}

inline ArrowPiece* addArrow(Level& level, int direction, int colourSet) {
    ArrowPiece* arrow = new ArrowPiece();
    arrow->direction = static_cast<uint8_t>(direction);
    arrow->colourSet = colourSet;
    level.arrows[level.arrowCount++] = arrow;
    return arrow;
}

// A spray-shop on a tile, whose given side repaints the from colour into the to colour.
inline SprayShop* addSprayShop(Level& level, int x, int y, int direction, int side, int from, int to) {
    SprayShop* shop = new SprayShop();
    shop->tileX = static_cast<uint8_t>(x);
    shop->tileY = static_cast<uint8_t>(y);
    shop->direction = static_cast<uint8_t>(direction);
    // Only the given side is set, to a value-initialized first member plus the from and to
    // colours.
    shop->sides[side] = {{}, static_cast<uint8_t>(from), static_cast<uint8_t>(to)};
    level.sprayShops[level.sprayShopCount++] = shop;
    return shop;
}

// A ring of four tiles at (2, 2)-(3, 3) whose T-junction at (2, 3) is fed from the south.
inline void setRing(Level& level) {
    setTile(level, 2, 2, 5);
    setTile(level, 3, 2, 6);
    setTile(level, 3, 3, 4);
    setTile(level, 2, 3, 7);
}

// Puts an arrow of the current level on a tile, as the player does.
inline void placeArrow(ArrowPiece& arrow, int x, int y) {
    arrow.tileX = static_cast<uint8_t>(x);
    arrow.tileY = static_cast<uint8_t>(y);
    // The arrow stays in the level's list. Only its position and its place in the object grid
    // change.
    gObjectGrid[y * kBoardColumns + x] = &arrow;
}
