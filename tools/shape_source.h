// The readable source of the backdrop shapes and its compiled form (archive entry 264).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SourceTriangle {
    std::string name;
    float points[6];  // x1 y1 x2 y2 x3 y3
};

struct SourceShape {
    std::string name;
    std::vector<SourceTriangle> triangles;
};

// "shape INDEX NAME" lines, each followed by "NAME: x1 y1 x2 y2 x3 y3" triangle lines ('#'
// starts a comment). Indices run from 0 without gaps; fills shapes by index. False with a
// message "line N: ..." on any fault.
bool parseShapeSource(const std::string& text, std::vector<SourceShape>* shapes, std::string* error);

// The stored form: int16 count, then the shapes from the last index down to index 0, each
// an int16 triangle count and six little-endian floats per triangle.
std::vector<uint8_t> encodeShapeLibrary(const std::vector<SourceShape>& shapes);
