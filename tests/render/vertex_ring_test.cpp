// The ring arithmetic of dynamic vertex buffers and the stride table of the vertex formats.
#include <gtest/gtest.h>

#include "render/direct3d/direct3d_constants.h"
#include "render/direct3d/vertex_ring.h"

namespace {
// 16384 locks of 4 fill the 65536-vertex ring exactly, each starting where the last ended. The
// next lock wraps to 0 and asks for a discard, and position moves to the end of the granted lock.
TEST(VertexRing, LocksOfFourWrapAfterTheLastFit) {
    uint32_t position = 0;
    for (uint32_t i = 0; i < 16384; ++i) {
        const RingLock lock = reserveRing(position, 65536, 4);
        ASSERT_TRUE(lock.granted);
        ASSERT_EQ(lock.first, i * 4);
        ASSERT_FALSE(lock.discard);
    }
    const RingLock wrap = reserveRing(position, 65536, 4);
    EXPECT_TRUE(wrap.granted);
    EXPECT_EQ(wrap.first, 0u);
    EXPECT_TRUE(wrap.discard);
    EXPECT_EQ(position, 4u);
}

TEST(VertexRing, PartialFitWrapsAndOversizeIsRefused) {
    uint32_t position = 126;
    // 126 + 3 passes 128, so the lock wraps to 0 with a discard and position becomes 3.
    RingLock lock = reserveRing(position, 128, 3);
    EXPECT_TRUE(lock.discard);
    EXPECT_EQ(position, 3u);
    // More than the ring holds, or zero, is refused without moving position.
    lock = reserveRing(position, 128, 129);
    EXPECT_FALSE(lock.granted);
    EXPECT_EQ(position, 3u);
    lock = reserveRing(position, 128, 0);
    EXPECT_FALSE(lock.granted);
    // 3 + 125 ends exactly at 128, so it fits without a discard.
    lock = reserveRing(position, 128, 125);
    EXPECT_TRUE(lock.granted);
    EXPECT_FALSE(lock.discard);
    EXPECT_EQ(position, 128u);
}

TEST(VertexStride, TableOfFormats) {
    // Pairs of format code and expected stride in bytes; a stride of 0 marks a code that
    // vertexStride rejects.
    const uint32_t table[][2] = {{0x2, 12},   {0x4, 16},   {0x12, 24},  {0x42, 16},  {0x44, 20},  {0x52, 28},
                                 {0x102, 20}, {0x104, 24}, {0x112, 32}, {0x142, 24}, {0x144, 28}, {0x152, 36},
                                 {0x14, 0},   {0x0, 0},    {0x6, 0},    {0x244, 0}};
    for (const auto& row : table) EXPECT_EQ(vertexStride(row[0]), row[1]) << std::hex << row[0];
}
}  // namespace
