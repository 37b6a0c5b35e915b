// The shape source of the data build: what it compiles to, and the faults it names by line.
#include <gtest/gtest.h>

#include <string>

#include "core/memory_stream.h"
#include "game/effects/shape_library.h"
#include "tools/shape_source.h"

namespace {
std::string shapes(int n, const std::string& extra = "") {
    std::string text = "# comment\n";
    for (int i = 0; i < n; ++i)
        text += "shape " + std::to_string(i) + " s" + std::to_string(i) + "\n  a: 0 0  1 0  0 " +
                std::to_string(i % 2) + ".5\n";
    return text + extra;
}
}  // namespace

TEST(ShapeSource, CompilesToWhatTheGameReads) {
    std::vector<SourceShape> parsed;
    std::string error;
    // Triangle b follows shape 19's lines, so it joins that shape, and the trailing comment is
    // ignored.
    ASSERT_TRUE(parseShapeSource(shapes(20, "  b: -1 -1  -1 1  1 1 # second\n"), &parsed, &error)) << error;
    std::vector<uint8_t> bytes = encodeShapeLibrary(parsed);
    MemoryStream in(reinterpret_cast<char*>(bytes.data()), 0, int(bytes.size()));
    ShapeLibrary* library = readShapeLibrary(in);
    ASSERT_NE(library, nullptr);
    // Library index matches source index even though the reader reverses the stored order. So odd
    // shape 1 reads y3 1.5, and shape 19 comes back at index 19 with two triangles.
    EXPECT_EQ(library->at(1)->triangles[0].y3, 1.5f);
    ASSERT_EQ(library->at(19)->triangles.size(), 2u);
    EXPECT_EQ(library->at(19)->triangles[1].x1, -1.0f);
    freeShapeLibrary(library);
}

TEST(ShapeSource, FaultsAreNamedByLine) {
    const struct {
        std::string text;
        std::string error;
    } cases[] = {
        {shapes(20, "shape 21 late\n"), "line 42: expected shape 20 next"},
        {shapes(20, "  a: 0 0 0 0 0 0\n"), "line 42: triangle 'a' given twice"},
        {shapes(20, "  b: 0 0 0 0 0\n"), "line 42: a triangle has six numbers"},
        {shapes(20, "  b: 0 0 0 0 0 0 0\n"), "line 42: a triangle has six numbers"},
        {shapes(20, "  b: 0 0 0 x 0 0\n"), "line 42: 'x' is not a number"},
        {shapes(20, "  b: 0 0 0 2.5 0 0\n"), "line 42: '2.5' is outside -2..2"},
        {"  a: 0 0 1 0 0 1\n" + shapes(20), "line 1: a triangle before the first shape"},
        {shapes(20, "shape 20 empty\n"), "shape 20 has no triangles"},
        {shapes(19), "the backdrops need at least 20 shapes"},
        {shapes(20, "what\n"), "line 42: expected 'shape INDEX NAME' or 'NAME: x1 y1 x2 y2 x3 y3'"},
    };
    // Each bad text must be refused with the exact message. Faults that concern the whole library
    // carry no line number.
    for (const auto& c : cases) {
        std::vector<SourceShape> parsed;
        std::string error;
        EXPECT_FALSE(parseShapeSource(c.text, &parsed, &error));
        EXPECT_EQ(error, c.error);
    }
}
