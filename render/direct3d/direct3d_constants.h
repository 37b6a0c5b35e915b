// Direct3D 8 values that portable code shares with the device code: surface formats,
// flexible vertex format codes and pool sizes. The device code checks them against
// the system headers, so the portable pieces can be built and tested without them.
#pragma once

#include <cstdint>

// D3DFORMAT values.
enum class SurfaceFormat : uint32_t {
    Unknown = 0,
    R8G8B8 = 20,
    A8R8G8B8 = 21,
    X8R8G8B8 = 22,
    R5G6B5 = 23,
    X1R5G5B5 = 24,
    A1R5G5B5 = 25,
    A4R4G4B4 = 26,
    X4R4G4B4 = 30,
    D16 = 80,
    D32 = 71,
    D24S8 = 75,
};

// Flexible vertex format codes of the renderer's four vertex layouts.
inline constexpr uint32_t kFvfScreenColour = 0x44;     // x, y, z, rhw, diffuse
inline constexpr uint32_t kFvfScreenTextured = 0x144;  // x, y, z, rhw, diffuse, u, v
inline constexpr uint32_t kFvfWorldColour = 0x42;      // x, y, z, diffuse
inline constexpr uint32_t kFvfWorldTextured = 0x142;   // x, y, z, diffuse, u, v

// Bytes per vertex of a flexible vertex format code; 0 for codes the pool does not know.
uint32_t vertexStride(uint32_t format);

// Vertex buffers are made this large, halving on failure down to the smallest size.
inline constexpr uint32_t kPoolBufferVertices = 65536;
inline constexpr uint32_t kPoolBufferMinVertices = 128;

// Alpha at or above which a colour counts as opaque for blending.
inline constexpr unsigned kOpaqueAlpha = 245;
