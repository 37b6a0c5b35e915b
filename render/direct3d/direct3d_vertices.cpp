// Building the pre-transformed vertices of the Direct3D renderer's 2D operations.
#include "render/direct3d/direct3d_vertices.h"

#include <cmath>

VertexDepth vertexDepthForLayer(float layer) {
    // Written as a negated greater-than so that NaN, for which every comparison is false, is
    // caught along with negatives and zero.
    if (!(layer > 0.0f)) layer = 0.0f;
    // Example: layer 3 gives rhw 1 / 4 = 0.25 and z 0.75.
    const float rhw = 1.0f / (layer + 1.0f);
    return {1.0f - rhw, rhw};
}

QuadCorners rectCorners(float x1, float y1, float x2, float y2) {
    return {{{x1, y1}, {x2, y1}, {x1, y2}, {x2, y2}}};
}

void buildSpriteVertices(ScreenTexturedVertex out[4], const QuadCorners& corners, const QuadCorners& texels,
                         float texelScaleU, float texelScaleV, const CornerColours& colours,
                         const VertexPlacement& placement) {
    // Colours are laid out in the corners' strip order so that c[i] goes with corners.p[i].
    const ArgbColour c[4] = {colours.topLeft, colours.topRight, colours.bottomLeft, colours.bottomRight};
    for (int i = 0; i < 4; ++i) {
        // Only the position takes the -0.5; texels are scaled, so texel 32 with a scale of 1/64
        // becomes u 0.5.
        out[i] = {corners.p[i].x + placement.offset.x - 0.5f,
                  corners.p[i].y + placement.offset.y - 0.5f,
                  placement.depth.z,
                  placement.depth.rhw,
                  c[i],
                  texels.p[i].x * texelScaleU,
                  texels.p[i].y * texelScaleV};
    }
}

void buildFillVertices(ScreenVertex out[4], float x, float y, float w, float h, const CornerColours& colours,
                       const VertexPlacement& placement) {
    // w and h turn into the far corner: 30 x 40 at (10, 20) spans to (40, 60).
    const QuadCorners q = rectCorners(x, y, x + w, y + h);
    const ArgbColour c[4] = {colours.topLeft, colours.topRight, colours.bottomLeft, colours.bottomRight};
    for (int i = 0; i < 4; ++i) {
        out[i] = {q.p[i].x + placement.offset.x, q.p[i].y + placement.offset.y, placement.depth.z,
                  placement.depth.rhw, c[i]};
    }
}

void buildLineVertices(ScreenVertex out[2], float x1, float y1, float x2, float y2, ArgbColour c1, ArgbColour c2,
                       const VertexPlacement& placement) {
    const Point2 o = placement.offset;
    // Only y takes the -0.5 shift; x is left as given.
    out[0] = {x1 + o.x, y1 + o.y - 0.5f, placement.depth.z, placement.depth.rhw, c1};
    out[1] = {x2 + o.x, y2 + o.y - 0.5f, placement.depth.z, placement.depth.rhw, c2};
}

bool buildWideLineVertices(ScreenVertex out[4], float x1, float y1, float x2, float y2, float width, ArgbColour c1,
                           ArgbColour c2, const VertexPlacement& placement) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float length = std::sqrt(dx * dx + dy * dy);
    // The negated test also turns away a NaN length; at zero the division below has no defined
    // result.
    if (!(length > 0.0f)) return false;
    // k scales the perpendicular (-dy, dx) to half the width: dx 3, dy 4 and width 2 give length
    // 5, k 0.2 and side offsets of (-0.8, 0.6) and (0.8, -0.6), each exactly 1 pixel.
    const float k = width / 2.0f / length;
    const Point2 s{x1 + placement.offset.x, y1 + placement.offset.y - 0.5f};
    const Point2 e{x2 + placement.offset.x, y2 + placement.offset.y - 0.5f};
    const VertexDepth d = placement.depth;
    // Corners go start-left, start-right, end-left, end-right, the strip order of a quad; c1
    // colours the start pair and c2 the end pair.
    out[0] = {s.x - k * dy, s.y + k * dx, d.z, d.rhw, c1};
    out[1] = {s.x + k * dy, s.y - k * dx, d.z, d.rhw, c1};
    out[2] = {e.x - k * dy, e.y + k * dx, d.z, d.rhw, c2};
    out[3] = {e.x + k * dy, e.y - k * dx, d.z, d.rhw, c2};
    return true;
}

ScreenTexturedVertex batchVertex(float x, float y, float u, float v, ArgbColour colour,
                                 const VertexPlacement& placement) {
    return {x + placement.offset.x, y + placement.offset.y, placement.depth.z, placement.depth.rhw, colour, u, v};
}
