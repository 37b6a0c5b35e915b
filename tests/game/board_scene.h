// Sample boards for the picture test and the benchmark, and one frame of the board drawn in
// the order the game's render uses.
#pragma once

#include <vector>

#include "game/draw/level_drawing.h"
#include "game/draw/play_drawing.h"
#include "model/car.h"
#include "model/level.h"

class ParticleSystem;

// A level with its cars placed in gCarGrid (which allocateBoard made); the cars are the
// scene's own and leave the grid with it.
struct BoardScene {
    Level level;
    std::vector<Car> cars;
    SceneryFrameLists lists;
    CountdownCars countdowns;

    BoardScene() = default;
    ~BoardScene();
    BoardScene(const BoardScene&) = delete;
    BoardScene& operator=(const BoardScene&) = delete;

    // Puts the level on the live board: gCarPorts, gSprayShops and the cars in gCarGrid.
    void makeCurrent();
};

// A small loop of roads with its car-ports, a spray-shop, trees, lamps, a bridge over a car,
// a few cars and a revealed hint.
void buildSampleBoard(BoardScene& scene);
// The board as cars keeping right see it, while gDriveOnLeft still says left.
void mirrorBoard(BoardScene& scene);
// Every tile a road, 100 decorations, 8 car-ports, 256 cars.
void buildBusyBoard(BoardScene& scene);
// The board, decorations, objects, cars, signals, hints and glows, at the board offset.
void drawBoardFrame(Renderer& r, BoardScene& scene, const BoardArt& art, ParticleSystem* sparkles);
