// Test fixture: the board globals the timed rules read, on small arrays of the test's own,
// and a scripted random generator that counts its draws.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "game/timed/timed_random.h"
#include "model/arrow_piece.h"
#include "model/board.h"
#include "model/car.h"
#include "model/car_port.h"
#include "model/play_session.h"

// The draws handed out in order; past the end of the script every draw is 0.
struct RandomScript {
    // Static and shared by every test in the program. set() rewinds it, so each test starts from
    // its own script.
    static inline std::vector<int> values;
    static inline size_t drawn = 0;
    // Past the end, each draw still counts, so a test can check how many draws code made on an
    // empty script.
    static int next() { return drawn < values.size() ? values[drawn++] : (++drawn, 0); }
    static void set(std::vector<int> v) {
        values = std::move(v);
        drawn = 0;
        // Routes the timed rules' draws through this script. TearDown removes the hook again.
        setTimedRandomDraw(&next);
    }
};

// The smallest draw d with trunc(d / 32768 x count) = index.
inline int drawForIndex(int index, int count) {
    // Linear search over every draw value. For example, drawForIndex(1, 2) = 16384. An index at or
    // past count matches no d and gives -1.
    for (int d = 0; d < 32768; ++d)
        if (static_cast<int>(static_cast<float>(d) / 32768.0f * static_cast<float>(count)) == index) return d;
    return -1;
}

class TimedBoardTest : public ::testing::Test {
protected:
    // Points the board globals at this fixture's own empty tiles, object grid and arrays. Drive is
    // on the left, and the session is reset and begun afresh.
    void SetUp() override {
        tiles.assign(kTileCount, kTileEmpty);
        objects.assign(kTileCount, nullptr);
        gTileCodes = tiles.data();
        gObjectGrid = objects.data();
        gCarPorts = ports;
        gCarPortCount = 0;
        gSprayShopCount = 0;
        gArrows = arrows;
        gArrowCount = 0;
        gDriveOnLeft = 1;
        allocateCarPool();
        gPlaySession.reset();
        gPlaySession.beginLevel(0, 2, false, 0);
        // An empty script makes every draw 0 unless a test sets its own.
        RandomScript::set({});
    }
    void TearDown() override {
        setTimedRandomDraw(nullptr);
        freeCarPool();
        // Only the first gCarPortCount and gArrowCount entries are deleted. A test that deletes
        // car-ports itself must lower the count as it goes.
        for (int i = 0; i < gCarPortCount; ++i) delete ports[i];
        for (int i = 0; i < gArrowCount; ++i) delete arrows[i];
        gTileCodes = nullptr;
        gObjectGrid = nullptr;
        gCarPorts = nullptr;
        gCarPortCount = 0;
        gArrows = nullptr;
        gArrowCount = 0;
    }

    CarPort& addPort() {
        CarPort* port = new CarPort();
        // Each car-port gets tile (count, 0), so no two share a tile. The array holds 32.
        port->tileX = static_cast<uint8_t>(gCarPortCount);
        port->tileY = 0;
        ports[gCarPortCount++] = port;
        return *port;
    }
    ArrowPiece& addArrow() {
        ArrowPiece* arrow = new ArrowPiece();
        arrows[gArrowCount++] = arrow;
        return *arrow;
    }
    void setTile(int x, int y, TileCode code) { tiles[y * kBoardColumns + x] = code; }
    void putArrow(ArrowPiece& arrow, int x, int y, int direction, int colourSet) {
        arrow.tileX = static_cast<uint8_t>(x);
        arrow.tileY = static_cast<uint8_t>(y);
        arrow.direction = static_cast<uint8_t>(direction);
        arrow.colourSet = colourSet;
        // Also enters the arrow into the object grid at (x, y), where lookups by tile find it.
        objects[y * kBoardColumns + x] = &arrow;
    }
    Car& carOfSpeed(int colour, int speed) {
        // Cars come from the pool SetUp allocates and TearDown frees.
        Car* car = spawnCar(colour);
        car->speed = speed;
        return *car;
    }

    std::vector<TileCode> tiles;
    std::vector<LevelObjectHeader*> objects;
    CarPort* ports[32] = {};
    ArrowPiece* arrows[16] = {};
};
