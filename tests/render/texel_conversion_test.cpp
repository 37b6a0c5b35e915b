// Bit-exact conversion of texture pixels into each device surface format.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "render/direct3d/texel_conversion.h"

namespace {
using F = SurfaceFormat;

// Worked example for R5G6B5: 0xF8>>3 = 31, 0x84>>2 = 33 and 0x18>>3 = 3 pack to 0xFC23, which is
// stored low byte first as 0x23, 0xFC.
TEST(TexelConversion, EachFormatPacksBitExact) {
    // Channels are r 0xF8, g 0x84, b 0x18, a 0x90. The expected bytes put blue first, so R8G8B8
    // stores B, G, R.
    const RgbaPixel p{0xF8, 0x84, 0x18, 0x90};
    struct Case {
        F format;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {F::R8G8B8, {0x18, 0x84, 0xF8}},
        {F::A8R8G8B8, {0x18, 0x84, 0xF8, 0x90}},
        {F::R5G6B5, {0x23, 0xFC}},    // 11111 100001 00011
        {F::A1R5G5B5, {0x03, 0xFE}},  // 1 11111 10000 00011
        {F::A4R4G4B4, {0x81, 0x9F}},  // 1001 1111 1000 0001
    };
    for (const Case& c : cases) {
        uint8_t out[4] = {};
        ASSERT_TRUE(convertTexels(c.format, false, &p, 1, 1, 1, out, 4));
        EXPECT_EQ(0, std::memcmp(out, c.bytes.data(), c.bytes.size())) << int(c.format);
        // surfaceBytesPerPixel must match the number of bytes each conversion writes.
        EXPECT_EQ(surfaceBytesPerPixel(c.format), int(c.bytes.size()));
    }
}

TEST(TexelConversion, RowsFollowTheSurfacePitch) {
    const RgbaPixel src[4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
    std::vector<uint8_t> out(2 * 12, 0xEE);
    // One pixel per row over two rows, with source rows two pixels apart. Row 1 starts at src[2],
    // whose blue 11 lands at byte 12, the pitch.
    ASSERT_TRUE(convertTexels(F::A8R8G8B8, true, src, 1, 2, 2, out.data(), 12));
    EXPECT_EQ(out[0], 3);
    EXPECT_EQ(out[4], 0xEE);  // only one pixel per row
    EXPECT_EQ(out[12], 11);
}

// With the flag set, the alpha-less R8G8B8 and R5G6B5 are refused while A1R5G5B5 is accepted.
// X8R8G8B8 and D16 are refused even without the flag, and a refusal writes nothing.
TEST(TexelConversion, RefusesFormatsWithoutRoomForTheImage) {
    const RgbaPixel p{1, 2, 3, 4};
    uint8_t out[4] = {0xAA, 0xAA, 0xAA, 0xAA};
    EXPECT_FALSE(convertTexels(F::R8G8B8, true, &p, 1, 1, 1, out, 4));
    EXPECT_FALSE(convertTexels(F::R5G6B5, true, &p, 1, 1, 1, out, 4));
    EXPECT_FALSE(convertTexels(F::X8R8G8B8, false, &p, 1, 1, 1, out, 4));
    EXPECT_FALSE(convertTexels(F::D16, false, &p, 1, 1, 1, out, 4));
    EXPECT_EQ(out[0], 0xAA);
    EXPECT_TRUE(convertTexels(F::A1R5G5B5, true, &p, 1, 1, 1, out, 4));
}
}  // namespace
