// The backdrop shape library: stored order, refusals of bad data, shared references, and
// the library the data build makes.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/memory_stream.h"
#include "game/effects/shape_library.h"

namespace {
// Builds library bytes in stored form: a 16-bit little-endian shape count, then for each shape a
// 16-bit triangle count and six 32-bit little-endian floats per triangle.
struct StoredLibrary {
    std::vector<char> bytes;
    void i16(int v) {
        bytes.push_back(char(v & 0xFF));
        bytes.push_back(char((v >> 8) & 0xFF));
    }
    // bit_cast keeps the float's exact bits, low byte first, so 0.5f goes out as 00 00 00 3F.
    void f32(float v) {
        const uint32_t bits = std::bit_cast<uint32_t>(v);
        for (int s = 0; s < 32; s += 8) bytes.push_back(char(bits >> s));
    }
    // A shape of t triangles whose first coordinate is mark.
    void shape(int t, float mark) {
        i16(t);
        // Only the first triangle's x1 carries the mark. Every other coordinate is 0.5, which the
        // tests read back as y3.
        for (int k = 0; k < 6 * t; ++k) f32(k == 0 ? mark : 0.5f);
    }
    ShapeLibrary* read() {
        MemoryStream in(bytes.data(), 0, int(bytes.size()));
        return readShapeLibrary(in);
    }
};

// Shape k has k % 3 + 1 triangles and mark k. In bytes, shape 0 takes 2 + 24, shape 1 takes 2 + 48
// and shape 2 takes 2 + 72.
StoredLibrary twentyShapes() {
    StoredLibrary s;
    s.i16(20);
    for (int k = 0; k < 20; ++k) s.shape(k % 3 + 1, float(k));
    return s;
}
}  // namespace

TEST(ShapeLibrary, TheFirstStoredShapeIsTheLastIndex) {
    StoredLibrary s = twentyShapes();
    ShapeLibrary* library = s.read();
    ASSERT_NE(library, nullptr);
    ASSERT_EQ(library->count(), 20);
    // The reader reverses the stored order. For example, index 0 holds stored shape 19, with 19 %
    // 3 + 1 = 2 triangles and x1 19.
    for (int index = 0; index < 20; ++index) {
        const int stored = 19 - index;
        ASSERT_EQ(library->at(index)->triangles.size(), size_t(stored % 3 + 1));
        EXPECT_EQ(library->at(index)->triangles[0].x1, float(stored));
        EXPECT_EQ(library->at(index)->triangles[0].y3, 0.5f);
        EXPECT_EQ(library->at(index)->referenceCount, 1);
    }
    freeShapeLibrary(library);
}

TEST(ShapeLibrary, BadDataGivesNullAndReleasesWhatWasRead) {
    struct Case {
        const char* what;
        StoredLibrary data;
    };
    std::vector<Case> cases;
    StoredLibrary shortInThird = twentyShapes();
    // The cut comes after 2 count bytes, shape 0's 26 bytes, shape 1's 50 bytes, shape 2's 2-byte
    // count and 30 of its 72 float bytes, so it falls in the middle of a triangle.
    shortInThird.bytes.resize(2 + (2 + 24) + (2 + 48) + 2 + 30);  // inside the third stored shape
    cases.push_back({"short read inside the third shape", shortInThird});
    StoredLibrary negativeShapes;
    negativeShapes.i16(-3);
    cases.push_back({"negative shape count", negativeShapes});
    StoredLibrary negativeTriangles = twentyShapes();
    // Byte 2 + 26 begins shape 1's triangle count, right after the library count and shape 0. FF
    // FF reads as -1.
    negativeTriangles.bytes[2 + 26] = char(0xFF), negativeTriangles.bytes[2 + 27] = char(0xFF);  // second shape: -1
    cases.push_back({"negative triangle count", negativeTriangles});
    StoredLibrary hugeTriangles;
    hugeTriangles.i16(20);
    hugeTriangles.i16(32767);
    // 32767 triangles would need 32767 x 24 = 786408 float bytes, and none follow the count.
    cases.push_back({"more triangles than the data holds", hugeTriangles});
    StoredLibrary few;
    few.i16(19);
    for (int k = 0; k < 19; ++k) few.shape(1, 0);
    // Every byte here is well formed; the library is refused only for holding too few shapes.
    cases.push_back({"fewer shapes than the backdrops draw", few});
    // A single byte cannot hold the 16-bit shape count.
    cases.push_back({"no count", StoredLibrary{{char(1)}}});
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.data.read(), nullptr);  // anything read before the fault would leak here
    }
}

TEST(ShapeLibrary, AShapeHeldElsewhereOutlivesTheLibrary) {
    StoredLibrary s = twentyShapes();
    ShapeLibrary* library = s.read();
    ASSERT_NE(library, nullptr);
    // Index 7 is stored shape 12, hence the mark 12.0. Retaining raises the count to 2, and
    // freeing the library drops only its own reference.
    Shape* held = retainShape(library->at(7));
    EXPECT_EQ(held->referenceCount, 2);
    freeShapeLibrary(library);
    EXPECT_EQ(held->referenceCount, 1);
    EXPECT_EQ(held->triangles[0].x1, 12.0f);  // still readable: AddressSanitizer would see a freed shape
    releaseShape(held);
}

TEST(ShapeLibrary, TheBuiltLibraryHoldsEveryShapeTheBackdropsDraw) {
    std::ifstream file(CORVANEL_SHAPE_LIBRARY, std::ios::binary);
    ASSERT_TRUE(file) << CORVANEL_SHAPE_LIBRARY;
    std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    MemoryStream in(bytes.data(), 0, int(bytes.size()));
    ShapeLibrary* library = readShapeLibrary(in);
    ASSERT_NE(library, nullptr);
    // The reader must consume the built file exactly, with no bytes left over.
    EXPECT_EQ(in.position, in.end);
    EXPECT_GE(library->count(), kMinimumShapeCount);
    for (const Shape* shape : library->shapes) {
        ASSERT_FALSE(shape->triangles.empty());
        for (const ShapeTriangle& t : shape->triangles)
            for (float v : {t.x1, t.y1, t.x2, t.y2, t.x3, t.y3}) EXPECT_LE(std::abs(v), 2.0f);
    }
    freeShapeLibrary(library);
}
