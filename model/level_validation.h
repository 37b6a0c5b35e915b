// The faults that make a level unplayable: tile edges whose lanes lead nowhere.
#pragma once

#include <vector>

struct Level;

enum class TileEdge { West, East, North, South };
const char* tileEdgeName(TileEdge edge);

struct EdgeFault {
    int column;
    int row;
    TileEdge edge;
};

// Every tile edge where a lane meets no lane of the neighbour (or the board's edge), in tile
// order and west, east, north, south within a tile; none without a lane table.
std::vector<EdgeFault> findEdgeFaults(const Level& level);
bool hasAnyTile(const Level& level);
