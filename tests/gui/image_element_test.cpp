// Image geometry: stretched, flipped, tiled and repeated sources.
#include <vector>

#include "gui/image_element.h"
#include "render/pixel_texture.h"
#include "gui_fixture.h"

namespace {
// One drawn tile: screen x, y, w, h and source x, y, w, h.
struct Tile {
    float x, y, w, h, u, v, uw, vh;
    bool operator==(const Tile&) const = default;
};

// Printing lets a failed comparison show each tile's screen and source rectangles.
std::ostream& operator<<(std::ostream& os, const Tile& t) {
    return os << "{" << t.x << "," << t.y << " " << t.w << "x" << t.h << " from " << t.u << "," << t.v << " "
              << t.uw << "x" << t.vh << "}";
}

class Images : public GuiFixture {
protected:
    PixelTexture sheetTexture;
    // A fixed pointer to the fixture's own texture, so the tests can match drawn textures by
    // identity.
    Texture* const kSheet = &sheetTexture;

    // Adds an image to the root, sets its flags and runs one update step of 16 before the test
    // draws it.
    ImageElement* image(Rect r, Rect source, int16_t flags) {
        auto* e = add<ImageElement>(nullptr, r, kSheet, source);
        e->imageFlags = flags;
        gGuiRoot->update(16);
        return e;
    }
    std::vector<Tile> drawn() {
        renderer.clearCalls();
        gGuiRoot->draw(renderer);
        std::vector<Tile> out;
        for (const RecordedCall& c : renderer.callsOf("drawSpriteTinted")) {
            const auto& a = c.args;
            // The recorded arguments are corner pairs: x0, y0, x1, y1 for the screen, then the
            // same for the source. They become origin plus size here, so a screen 10..110 becomes
            // x 10, w 100.
            out.push_back({a[0], a[1], a[2] - a[0], a[3] - a[1], a[4], a[5], a[6] - a[4], a[7] - a[5]});
        }
        return out;
    }
};
}  // namespace

TEST_F(Images, APlainImageStretchesItsSourceInItsOwnColour) {
    ImageElement* e = image({10, 20, 100, 50}, {4, 8, 32, 16}, 0);
    e->colour = 0x80FF0000;
    // With no flags, the whole 32x16 source is stretched over the 100x50 element in one call,
    // using the element's colour as the tint.
    EXPECT_EQ(drawn(), (std::vector<Tile>{{10, 20, 100, 50, 4, 8, 32, 16}}));
    EXPECT_EQ(renderer.callsOf("drawSpriteTinted")[0].colours[0], 0x80FF0000u);
    EXPECT_EQ(renderer.callsOf("drawSpriteTinted")[0].texture, kSheet);
}

TEST_F(Images, FlipsTurnTheSourceAround) {
    image({0, 0, 10, 10}, {4, 8, 32, 16}, ImageFlag::FlipX | ImageFlag::FlipY);
    // Each flip moves the source start to the far edge (4 + 32 = 36, 8 + 16 = 24) and makes that
    // size negative.
    EXPECT_EQ(drawn(), (std::vector<Tile>{{0, 0, 10, 10, 36, 24, -32, -16}}));
}

TEST_F(Images, TiledColumnsAreCutAtTheRightEdge) {
    image({0, 0, 100, 16}, {0, 0, 32, 32}, ImageFlag::TileX);
    // Three full 32-wide tiles cover 96 units. The last tile takes the remaining 4 units and, at
    // scale 1, only 4 texels of source.
    EXPECT_EQ(drawn(), (std::vector<Tile>{{0, 0, 32, 16, 0, 0, 32, 32},
                                          {32, 0, 32, 16, 0, 0, 32, 32},
                                          {64, 0, 32, 16, 0, 0, 32, 32},
                                          {96, 0, 4, 16, 0, 0, 4, 32}}));
}

TEST_F(Images, TileScalesSetTexelsPerScreenUnitAndTheCutSource) {
    ImageElement* e = image({5, 5, 30, 50}, {8, 8, 16, 16}, ImageFlag::TileX | ImageFlag::TileY);
    e->tileScaleX = 0.5f;  // tiles 32 wide
    e->tileScaleY = 2.0f;  // tiles 8 high
    const std::vector<Tile> tiles = drawn();
    ASSERT_EQ(tiles.size(), 7u);  // one column; 50 / 8 + 1 rows
    EXPECT_EQ(tiles[0], (Tile{5, 5, 30, 8, 8, 8, 15, 16}));  // cut at the right: 30 x 0.5 texels
    EXPECT_EQ(tiles[6], (Tile{5, 53, 30, 2, 8, 8, 15, 4}));  // the last row cut to 2, 2 x 2 texels
}

// A width that is an exact multiple of the tile still produces one more tile, at x 64 with zero
// width.
TEST_F(Images, ATileStartingOnTheEdgeIsDrawnEmpty) {
    image({0, 0, 64, 16}, {0, 0, 32, 32}, ImageFlag::TileX);
    const std::vector<Tile> tiles = drawn();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[2], (Tile{64, 0, 0, 16, 0, 0, 0, 32}));
}

TEST_F(Images, RepeatedImagesUseWholeTexelsAndCutTheLastRowAndColumn) {
    // Repeats run row by row. 40 = 32 + 8 and 70 = 32 + 32 + 6, and each cut tile takes the same
    // number of texels as screen units.
    image({0, 0, 40, 70}, {2, 3, 32, 32}, ImageFlag::Repeat);
    EXPECT_EQ(drawn(), (std::vector<Tile>{{0, 0, 32, 32, 2, 3, 32, 32},
                                          {32, 0, 8, 32, 2, 3, 8, 32},
                                          {0, 32, 32, 32, 2, 3, 32, 32},
                                          {32, 32, 8, 32, 2, 3, 8, 32},
                                          {0, 64, 32, 6, 2, 3, 32, 6},
                                          {32, 64, 8, 6, 2, 3, 8, 6}}));
}

// A source of 0.5 texels rounds down to no whole texel, so it behaves like a zero size.
TEST_F(Images, ZeroSourceSizesAndTileScalesDrawNothing) {
    struct Case {
        const char* name;
        Rect source;
        int16_t flags;
        float tileScale;
    };
    const Case cases[] = {
        {"tiled, zero source width", {0, 0, 0, 32}, ImageFlag::TileX, 1.0f},
        {"tiled, zero source height", {0, 0, 32, 0}, ImageFlag::TileY, 1.0f},
        {"tiled, zero tile scale", {0, 0, 32, 32}, ImageFlag::TileX, 0.0f},
        {"repeated, zero source width", {0, 0, 0, 32}, ImageFlag::Repeat, 1.0f},
        {"repeated, source under a texel", {0, 0, 32, 0.5f}, ImageFlag::Repeat, 1.0f},
    };
    for (const Case& c : cases) {
        ImageElement* e = image({0, 0, 100, 100}, c.source, c.flags);
        e->tileScaleX = e->tileScaleY = c.tileScale;
        EXPECT_TRUE(drawn().empty()) << c.name;
        // Each case removes and frees its own element, so the next draw sees only the next case's
        // image.
        gGuiRoot->removeChild(e);
        delete e;
    }
}

// Half opacity on the parent still leaves the tint white. Zero opacity, or a missing texture at
// full opacity, skips drawing altogether.
TEST_F(Images, ImagesIgnoreOpacityButAreNotDrawnOnceItReachesZero) {
    GuiElement* panel = add(nullptr, Rect{0, 0, 100, 100});
    auto* e = add<ImageElement>(panel, Rect{0, 0, 10, 10}, kSheet, Rect{0, 0, 8, 8});
    panel->opacity = 128;
    EXPECT_EQ(drawn().size(), 1u);
    EXPECT_EQ(renderer.callsOf("drawSpriteTinted")[0].colours[0], 0xFFFFFFFFu);
    panel->opacity = 0;
    EXPECT_TRUE(drawn().empty());
    e->texture = nullptr;
    panel->opacity = 256;
    EXPECT_TRUE(drawn().empty());
}

TEST_F(Images, CloneCarriesTheImageFields) {
    ImageElement* e = image({1, 2, 3, 4}, {5, 6, 7, 8}, ImageFlag::TileY);
    e->colour = 0x12345678;
    e->tileScaleY = 3.0f;
    // The clone is a separate object owned by the caller, so the test frees it.
    GuiElement* copy = e->clone();
    ASSERT_EQ(copy->typeCode(), GuiElementType::Image);
    auto* image = static_cast<ImageElement*>(copy);
    EXPECT_EQ(image->texture, kSheet);
    EXPECT_EQ(image->sourceRect.w, 7.0f);
    EXPECT_EQ(image->imageFlags, ImageFlag::TileY);
    EXPECT_EQ(image->colour, 0x12345678u);
    EXPECT_EQ(image->tileScaleY, 3.0f);
    delete copy;
}
