// Deferred sprite queue: buckets by depth, replay order, node reuse, scale and deleted textures.
#include <gtest/gtest.h>

#include <cmath>

#include "render/pixel_texture.h"
#include "render/recording/recording_renderer.h"

namespace {
// Colour and x both carry x, so the replay order can be read from the draws. There is no texture.
void spriteAt(RecordingRenderer& r, float depth, float x) {
    r.setDepth(depth);
    r.drawSpriteTinted(nullptr, 0xFF000000u | unsigned(x), x, 0, x + 1, 1, 0, 0, 1, 1);
}
}  // namespace

// Rows follow from depth as 640 minus depth (600 gives row 40). Only rows 0 to 479 are queued, so
// 640 and 160.5 queue, while 160, 640.5, NaN and -1 draw at once. Either way a single draw results
// after the flush.
TEST(DeferredQueue, BucketBoundariesAtHeight480) {
    struct Case {
        float depth;
        bool queued;
    };
    const Case cases[] = {{640.0f, true}, {160.5f, true}, {400.0f, true}, {160.0f, false},
                          {640.5f, false}, {NAN, false},  {-1.0f, false}};
    for (const Case& c : cases) {
        RecordingRenderer r(640, 480);
        r.deferQuads = true;
        spriteAt(r, c.depth, 5);
        EXPECT_EQ(r.count("drawSpriteTinted"), c.queued ? 0 : 1) << c.depth;
        r.flushDeferredQuads();
        EXPECT_EQ(r.count("drawSpriteTinted"), 1) << c.depth;
    }
}

// The flush goes through rows in increasing order and, within a row, draws later-queued sprites
// first: 2 (row 40), then 4, 3, 1 (row 340). The ghost-mode untinted sprite comes back as an
// opaque white tinted draw, each replay restores its depth with setDepth, and deferring stays on.
TEST(DeferredQueue, FlushDrawsTopRowFirstAndSameDepthInReverse) {
    RecordingRenderer r(640, 480);
    r.deferQuads = true;
    spriteAt(r, 300, 1);  // row 340
    spriteAt(r, 600, 2);  // row 40
    spriteAt(r, 300, 3);  // row 340, queued after 1: drawn before it
    r.setGhostMode(true);
    r.drawSprite(nullptr, 4, 0, 5, 1, 0, 0, 1, 1);  // row 340 too, replayed opaque white
    r.clearCalls();
    r.flushDeferredQuads();
    EXPECT_TRUE(r.deferQuads);
    const auto draws = r.callsOf("drawSpriteTinted");
    ASSERT_EQ(draws.size(), 4u);
    const float order[] = {2, 4, 3, 1};
    const float depths[] = {600, 300, 300, 300};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(draws[i].args[0], order[i]);
        EXPECT_FLOAT_EQ(draws[i].depth, depths[i]);
    }
    EXPECT_EQ(draws[1].colours[0], 0xFFFFFFFFu);
    EXPECT_EQ(r.count("setDepth"), 4);
    r.clearCalls();
    r.flushDeferredQuads();  // emptied: nothing more
    EXPECT_TRUE(r.calls().empty());
}

// 33 sprites need two blocks of 32 nodes; the second frame reuses them, so the pool stays at two
// blocks.
TEST(DeferredQueue, BlocksOf32AreReusedNextFrame) {
    RecordingRenderer r(640, 480);
    r.deferQuads = true;
    for (int frame = 0; frame < 2; ++frame) {
        for (int i = 0; i < 33; ++i) spriteAt(r, 500, float(i));
        r.flushDeferredQuads();
        EXPECT_EQ(r.quadPoolCount(), 2);
    }
    EXPECT_EQ(r.count("drawSpriteTinted"), 66);
}

// The corners are doubled once, when queued (10 to 20), and replayed at scale 1 so they are not
// doubled again; the renderer's own scale is restored afterwards.
TEST(DeferredQueue, QueuedCornersAreScaledOnce) {
    RecordingRenderer r(640, 480);
    r.scale = 2.0f;
    r.deferQuads = true;
    r.setDepth(600);
    r.drawSprite(nullptr, 10, 10, 20, 20, 0, 0, 8, 8);
    r.flushDeferredQuads();
    const auto draws = r.callsOf("drawSpriteTinted");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].args, (std::vector<float>{20, 20, 40, 40, 0, 0, 8, 8}));
    EXPECT_FLOAT_EQ(draws[0].scale, 1.0f);  // replayed unscaled
    EXPECT_FLOAT_EQ(r.scale, 2.0f);
}

TEST(DeferredQueue, BucketsStayFixedWhenTheHeightGrows) {
    // Built 100 rows high, then reset to 480: the buckets stay at 100.
    RecordingRenderer r(640, 100);
    r.resetState(640, 480);
    r.deferQuads = true;
    spriteAt(r, 400, 1);  // row 240: beyond the 100 buckets, drawn at once
    EXPECT_EQ(r.bucketCount(), 100);
    EXPECT_EQ(r.count("drawSpriteTinted"), 1);
}

// Deleting a texture removes its queued sprites, so only the kept texture is drawn; the test
// deletes the other texture itself.
TEST(DeferredQueue, ADeletedTextureLeavesTheQueue) {
    RecordingRenderer r(640, 480, RendererKind::PixelsOnly);
    PixelTexture* kept = new PixelTexture();
    PixelTexture* gone = new PixelTexture();
    r.deferQuads = true;
    r.setDepth(600);
    r.drawSprite(kept, 0, 0, 1, 1, 0, 0, 1, 1);
    r.drawSprite(gone, 0, 0, 1, 1, 0, 0, 1, 1);
    delete gone;
    r.flushDeferredQuads();
    const auto draws = r.callsOf("drawSpriteTinted");
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].texture, kept);
    delete kept;
}
