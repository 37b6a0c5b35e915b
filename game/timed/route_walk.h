// The route preview's walk: from a junction, tile by tile in the arrow's direction, to where
// the road ends, bends, branches or meets an arrow that would turn the car.
#pragma once

#include <cstdint>

struct ArrowPiece;

inline constexpr int kRouteDirections = 4;

// What a tile does to a car moving one way, by drive side.
enum class RouteStep : uint8_t { Ends, Passes, Stops };
struct RouteTileRule {
    RouteStep step;
    uint8_t turns;  // bit d for each Direction d the car may take where it stops
};
RouteTileRule routeTileRule(bool driveOnLeft, int direction, int tileCode);

// Whether arrow A, lying on the walk, turns a car of colour set S travelling in direction D.
bool arrowTurnsCar(int colourSet, const ArrowPiece& arrow, int direction);

struct RouteWalk {
    int length = 0;     // tiles of the straight run
    uint8_t turns = 0;  // bit d for each Direction d the run may turn into at its end
};
// The walk on the current board from tile (x, y), in the drive side in force.
RouteWalk walkRoute(int x, int y, int direction, int colourSet);
