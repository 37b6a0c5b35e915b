// The nodes of the deferred sprite queue: queued quads, allocated in blocks of 32.
#pragma once

#include "render/render_types.h"

class Texture;

struct DeferredQuad {
    Texture* texture;
    ArgbColour colour;     // for drawSpriteTinted
    float dest[4];         // x1, y1, x2, y2 in target pixels, already scaled
    float source[4];       // u1, v1, u2, v2 in texels
    float depth;           // Renderer::depth when queued
    DeferredQuad* next;    // next in its bucket or in the free list
};

inline constexpr int kDeferredQuadBlock = 32;

struct DeferredQuadPool {
    int count;                               // always kDeferredQuadBlock
    DeferredQuad nodes[kDeferredQuadBlock];
    DeferredQuadPool* next;                  // blocks are only added, freed with the renderer
};

// Board sprites are queued at depth kDeferredDepthBase - screen y: bucket = screen row.
inline constexpr float kDeferredDepthBase = 640.0f;
