// A contact sheet of the backdrop shapes: one cell per shape, labelled with its index.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/shape_source.h"

struct ShapeSheet {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // rows top first
};

// Each shape drawn as stored (y down), one unit to kShapeSheetUnit pixels, every triangle at
// half opacity as the backdrops draw them, so that overlapping triangles show.
inline constexpr int kShapeSheetUnit = 44;
ShapeSheet drawShapeSheet(const std::vector<SourceShape>& shapes);
