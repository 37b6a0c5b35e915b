// Validation: a level can be played when its lanes join at every tile edge and it has a car-port.
#include "model/level_validation.h"

#include "model/board.h"
#include "model/level.h"
#include "render/renderer.h"

namespace {

bool hasLane(TileCode code, int row, int column) { return gLaneTable[16 * code + 4 * row + column] != 0; }

// Whether the lanes of tile (c, r) that touch the edge towards (dc, dr) find lanes beyond it.
bool edgeJoins(const Level& level, int c, int r, int dc, int dr) {
    const TileCode code = levelTileAt(level, c, r);
    const TileCode neighbour = levelTileAt(level, c + dc, r + dr);
    for (int i = 0; i < kSubCellsPerTile; ++i) {
        int row = i, column = i, otherRow = i, otherColumn = i;
        if (dc != 0) {
            column = dc < 0 ? 0 : 3;
            otherColumn = 3 - column;
        } else {
            row = dr < 0 ? 0 : 3;
            otherRow = 3 - row;
        }
        if (hasLane(code, row, column) && !hasLane(neighbour, otherRow, otherColumn)) return false;
    }
    return true;
}

struct EdgeStep {
    TileEdge edge;
    int dc, dr;
};
constexpr EdgeStep kEdges[] = {
    {TileEdge::West, -1, 0}, {TileEdge::East, 1, 0}, {TileEdge::North, 0, -1}, {TileEdge::South, 0, 1}};

}  // namespace

const char* tileEdgeName(TileEdge edge) {
    switch (edge) {
        case TileEdge::West: return "west";
        case TileEdge::East: return "east";
        case TileEdge::North: return "north";
        case TileEdge::South: return "south";
    }
    return "?";
}

std::vector<EdgeFault> findEdgeFaults(const Level& level) {
    std::vector<EdgeFault> faults;
    if (!gLaneTable) return faults;
    for (int r = 0; r < kBoardRows; ++r)
        for (int c = 0; c < kBoardColumns; ++c) {
            if (levelTileAt(level, c, r) == kTileEmpty) continue;
            for (const EdgeStep& step : kEdges)
                if (!edgeJoins(level, c, r, step.dc, step.dr)) faults.push_back({c, r, step.edge});
        }
    return faults;
}

bool hasAnyTile(const Level& level) {
    for (int i = 0; i < kTileCount; ++i)
        if (level.tiles[i] != kTileEmpty) return true;
    return false;
}

namespace {

// The red bar along a faulty tile edge, in board pixels.
void drawFaultBar(Renderer& renderer, const EdgeFault& fault) {
    constexpr float kBar = 4;
    const float x = static_cast<float>(fault.column * kTileUnits);
    const float y = static_cast<float>(fault.row * kTileScreenHeight);
    switch (fault.edge) {
        case TileEdge::West: renderer.fillRect(x, y, kBar, kTileScreenHeight); break;
        case TileEdge::East: renderer.fillRect(x + kTileUnits - kBar, y, kBar, kTileScreenHeight); break;
        case TileEdge::North: renderer.fillRect(x, y, kTileUnits, kBar); break;
        case TileEdge::South: renderer.fillRect(x, y + kTileScreenHeight - kBar, kTileUnits, kBar); break;
    }
}

}  // namespace

bool Level::validate(Renderer* renderer) {
    constexpr ArgbColour kFaultRed = 0xFFFF0000;
    const std::vector<EdgeFault> faults = findEdgeFaults(*this);
    if (renderer) {
        renderer->setColour(kFaultRed);
        for (const EdgeFault& fault : faults) drawFaultBar(*renderer, fault);
    }
    // Without a lane table nothing can be checked, and nothing can be played.
    valid = gLaneTable && faults.empty() && hasAnyTile(*this) && carPortCount > 0;
    return valid;
}
