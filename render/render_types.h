// Value types of the renderer interface: colours, pixels, rectangles, points, lights, modes.
#pragma once

#include <cstdint>

using ArgbColour = uint32_t;  // A bits 24-31, R 16-23, G 8-15, B 0-7

// Texture and decoded-image pixel: bytes R, G, B, A in memory.
struct RgbaPixel {
    uint8_t r, g, b, a;
};

struct Rect {  // destination in target pixels, source in texels
    float x, y, w, h;
};

struct IntRect {  // the clip rectangle
    int x, y, w, h;
};

struct Point2 {
    float x, y;
};

struct Point3 {
    float x, y, z;
};

// Corner colours of a quad in strip order.
struct CornerColours {
    ArgbColour topLeft, topRight, bottomLeft, bottomRight;
};

struct LightColour {
    float r, g, b, a;
};

// A light in the layout of Direct3D 8's D3DLIGHT8.
struct LightDesc {
    int type;  // 1 point, 2 spot, 3 directional
    LightColour diffuse;
    LightColour specular;
    LightColour ambient;
    Point3 position;
    Point3 direction;
    float range;
    float falloff;
    float attenuation0;
    float attenuation1;
    float attenuation2;
    float theta;
    float phi;
};

enum class RendererKind : int {
    OpenGL = 1,
    Direct3D = 2,
    PixelsOnly = 4,  // returned by no renderer; asks the texture factory for pixels only
};

// DepthModeFlags
inline constexpr int kDepthTestOff = 1;
inline constexpr int kDepthCompareMask = 6;
inline constexpr int kDepthCompareLess = 2;
inline constexpr int kDepthCompareLessEqual = 4;
inline constexpr int kDepthWritesOff = 8;

// BlendMode
inline constexpr int kBlendOff = 0;
inline constexpr int kBlendAlpha = 1;
inline constexpr int kBlendAdditive = 2;
inline constexpr int kBlendUnlock = 8;  // only clears the lock
inline constexpr int kBlendLock = 0x10;

// ClearFlags
inline constexpr int kClearColour = 1;
inline constexpr int kClearDepth = 2;

// CullMode
inline constexpr int kCullClockwise = 1;
inline constexpr int kCullCounterClockwise = 2;

// AlphaTestFunc
inline constexpr int kAlphaTestGreater = 2;
inline constexpr int kAlphaTestLess = 3;
