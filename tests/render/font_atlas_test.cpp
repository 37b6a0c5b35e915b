// The data build's font rendering: DejaVu glyphs packed into one page whose records the
// game's BitmapFont reads back, every image inside the page and none overlapping.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/memory_stream.h"
#include "render/bitmap_font.h"
#include "tools/font_atlas.h"

namespace {
const std::string kSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::string kSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// Pixels are stored as RGBA rows of kFontPageSize pixels at four bytes each, with alpha at byte 3;
// for example, (x 2, y 1) reads byte (1 * kFontPageSize + 2) * 4 + 3.
int alphaAt(const FontAtlas& atlas, int x, int y) { return atlas.rgba[(size_t(y) * kFontPageSize + x) * 4 + 3]; }
}  // namespace

TEST(FontAtlas, GameFontsFitOnePageWithoutOverlap) {
    // Each of the three size and face pairs is built on its own fresh atlas and checked
    // independently.
    for (const auto& [path, size] : {std::pair{kSansBold, 22}, {kSans, 16}, {kSans, 14}}) {
        FontAtlas atlas;
        std::string error;
        ASSERT_TRUE(buildFontAtlas(path, size, gameFontCharacters(), &atlas, &error)) << error;
        EXPECT_GE(atlas.lineHeight, size);
        EXPECT_EQ(atlas.glyphs.size(), gameFontCharacters().size());
        // Records, for each page pixel, the index of the glyph whose rectangle covers it; -1 means
        // no glyph covers it.
        std::vector<int> owner(size_t(kFontPageSize) * kFontPageSize, -1);
        for (size_t i = 0; i < atlas.glyphs.size(); ++i) {
            const Glyph& g = atlas.glyphs[i].glyph;
            // A negative textureIndex marks a glyph without an image, such as the space checked
            // below, so it claims no page area.
            if (g.textureIndex < 0) continue;
            ASSERT_LE(g.sourceX + g.width, kFontPageSize);
            ASSERT_LE(g.sourceY + g.height, kFontPageSize);
            for (int y = g.sourceY; y < g.sourceY + g.height; ++y)
                for (int x = g.sourceX; x < g.sourceX + g.width; ++x) {
                    int& o = owner[size_t(y) * kFontPageSize + x];
                    // A pixel that is already claimed means two glyph rectangles share it.
                    ASSERT_EQ(o, -1) << "glyphs " << o << " and " << i << " overlap";
                    o = int(i);
                }
        }
        // Nothing is drawn outside the glyph images.
        for (int y = 0; y < kFontPageSize; ++y)
            for (int x = 0; x < kFontPageSize; ++x) {
                // Only pixels outside every glyph rectangle are checked, and each must have alpha
                // 0.
                if (owner[size_t(y) * kFontPageSize + x] < 0) {
                    ASSERT_EQ(alphaAt(atlas, x, y), 0);
                }
            }
    }
}

TEST(FontAtlas, RecordLoadsIntoBitmapFont) {
    FontAtlas atlas;
    std::string error;
    ASSERT_TRUE(buildFontAtlas(kSans, 16, gameFontCharacters(), &atlas, &error)) << error;
    std::vector<uint8_t> record = encodeFontRecord(atlas);
    // The stream covers the whole encoded record, from offset 0 to its size.
    MemoryStream stream(reinterpret_cast<char*>(record.data()), 0, int(record.size()));
    BitmapFont font;
    font.load(&stream);
    // Requires the load to consume exactly the record, with no bytes left unread.
    EXPECT_EQ(stream.position, stream.end);
    EXPECT_EQ(font.lineHeight, atlas.lineHeight);
    ASSERT_EQ(font.textures.size(), 1u);

    const Glyph* space = font.glyphFor(' ');
    ASSERT_NE(space, nullptr);
    EXPECT_LT(space->textureIndex, 0);
    EXPECT_GT(space->advance, 0);
    const Glyph* a = font.glyphFor('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->textureIndex, 0);
    int solid = 0;
    for (int y = a->sourceY; y < a->sourceY + a->height; ++y)
        for (int x = a->sourceX; x < a->sourceX + a->width; ++x) solid += alphaAt(atlas, x, y) > 200;
    EXPECT_GT(solid, 10);
    EXPECT_NE(font.glyphFor(0xE9), nullptr);  // Latin-1 letters come with the font
    EXPECT_EQ(font.glyphFor(0x10), nullptr);  // control codes have no glyph
    EXPECT_GT(font.measure("Wide text"), font.measure("text"));
}

TEST(FontAtlas, ReportsWhatCannotBeBuilt) {
    FontAtlas atlas;
    std::string error;
    EXPECT_FALSE(buildFontAtlas("/nonexistent.ttf", 16, gameFontCharacters(), &atlas, &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
    // Size 90 is expected to fail with a message because the glyphs do not fit on one page.
    EXPECT_FALSE(buildFontAtlas(kSans, 90, gameFontCharacters(), &atlas, &error));  // too big for one page
    EXPECT_FALSE(error.empty());
}
