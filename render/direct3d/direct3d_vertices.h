// Vertex layouts of the Direct3D renderer and the pure building of the vertices of its
// 2D operations: pre-transformed screen positions with the depth layer's z and rhw.
#pragma once

#include <cstdint>

#include "render/render_types.h"

struct ScreenVertex {  // vertex format 0x44
    float x, y, z, rhw;
    ArgbColour diffuse;
};

struct ScreenTexturedVertex {  // vertex format 0x144
    float x, y, z, rhw;
    ArgbColour diffuse;
    float u, v;
};

struct WorldVertex {  // vertex format 0x42
    float x, y, z;
    ArgbColour diffuse;
};

struct WorldTexturedVertex {  // vertex format 0x142
    float x, y, z;
    ArgbColour diffuse;
    float u, v;
};

// z and rhw of a depth layer: rhw = 1 / (layer + 1), z = 1 - rhw, so layer 0 lies at
// z 0 and farther layers approach 1. Layers below 0 (and NaN) are taken as 0, which
// keeps rhw finite and z inside the depth range.
struct VertexDepth {
    float z, rhw;
};
VertexDepth vertexDepthForLayer(float layer);

// Where and how deep a vertex goes: the drawing offset and the layer's depth.
struct VertexPlacement {
    Point2 offset;
    VertexDepth depth;
};

// Four corners in strip order: top-left, top-right, bottom-left, bottom-right.
struct QuadCorners {
    Point2 p[4];
};
QuadCorners rectCorners(float x1, float y1, float x2, float y2);

// A textured quad: positions moved by -0.5 so that texel centres fall on pixel centres,
// texture coordinates = texels x the texture's texel scales.
void buildSpriteVertices(ScreenTexturedVertex out[4], const QuadCorners& corners, const QuadCorners& texels,
                         float texelScaleU, float texelScaleV, const CornerColours& colours,
                         const VertexPlacement& placement);

// An untextured rectangle, coordinates as they are.
void buildFillVertices(ScreenVertex out[4], float x, float y, float w, float h, const CornerColours& colours,
                       const VertexPlacement& placement);

// A thin line of a line list: y moved by -0.5.
void buildLineVertices(ScreenVertex out[2], float x1, float y1, float x2, float y2, ArgbColour c1, ArgbColour c2,
                       const VertexPlacement& placement);

// A wide line as a strip of four corners around the segment. False (nothing built) for a
// segment of zero length, whose direction is undefined.
bool buildWideLineVertices(ScreenVertex out[4], float x1, float y1, float x2, float y2, float width, ArgbColour c1,
                           ArgbColour c2, const VertexPlacement& placement);

// One corner of a triangle batch: coordinates as they are, texture coordinates normalised.
ScreenTexturedVertex batchVertex(float x, float y, float u, float v, ArgbColour colour,
                                 const VertexPlacement& placement);
