// The shape library of the game's data build, read for the backdrop tests.
#pragma once

#include <fstream>
#include <iterator>
#include <vector>

#include "core/memory_stream.h"
#include "game/effects/shape_library.h"

inline ShapeLibrary* readBuiltShapeLibrary() {
    std::ifstream file(CORVANEL_SHAPE_LIBRARY, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    MemoryStream in(bytes.data(), 0, static_cast<int>(bytes.size()));
    return readShapeLibrary(in);
}
