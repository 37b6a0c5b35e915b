// GUI start-up and shutdown, and stashing the front end while a level is played.
#include "core/crt_random.h"
#include "core/frame_clock.h"
#include "core/millisecond_clock.h"
#include "fake_time_source.h"
#include "gui/gui_system.h"
#include "gui_fixture.h"

namespace {
// Fixture for the global GUI state. `time` is declared before `scope`, so it already exists when
// `scope` is built from it. The destructor shuts the GUI down even when a test stops partway, and
// the fake time is still in place while it does.
class GuiSystem : public ::testing::Test {
protected:
    GuiSystem() : scope(time) {}
    ~GuiSystem() override { shutdownGuiSystem(); }

    FakeTimeSource time;
    ScopedFakeTime scope;
};
}  // namespace

TEST_F(GuiSystem, StartUpMakesScreenSizedClippedRootsAnEmptyInputStateAndResetsFrameTimes) {
    // The frame globals get non-zero values first, so the checks below show that initGuiSystem
    // resets them itself.
    gFrameTime = gPreviousFrameTime = gFrameDelta = 9;
    gGuiAlpha = 3;
    initGuiSystem(800, 600);
    // Both roots must match the screen size, carry a clip rect and have command id -1, but they
    // must be separate objects.
    for (GuiElement* root : {gGuiRoot, gGuiStashRoot}) {
        ASSERT_NE(root, nullptr);
        EXPECT_EQ(root->rect.w, 800.0f);
        EXPECT_EQ(root->rect.h, 600.0f);
        ASSERT_NE(root->clipRect, nullptr);
        EXPECT_EQ(root->clipRect->w, 800.0f);
        EXPECT_EQ(root->commandId, -1);
    }
    EXPECT_NE(gGuiRoot, gGuiStashRoot);
    ASSERT_NE(gInput, nullptr);
    EXPECT_EQ(gInput->keyCount, 0);
    EXPECT_EQ(gInput->currentButtons, 0);
    EXPECT_EQ(gGuiAlpha, 256);
    EXPECT_EQ(gFrameTime, 0);
    EXPECT_EQ(gPreviousFrameTime, 0);
    EXPECT_EQ(gFrameDelta, 0);
}

TEST_F(GuiSystem, StartUpDrawsOnceAndThenAsOftenAsTheCountersLowByteSays) {
    for (int lowByte : {0, 37, 255}) {
        // Moves the fake counter forward until its low byte equals lowByte. For example, a low
        // byte of 200 and a target of 37 give (256 - 200 + 37) & 0xFF = 93 counts, and 200 + 93 =
        // 293 ends in 37. The mask keeps the step between 0 and 255.
        time.advanceCounts((0x100 - static_cast<int64_t>(performanceCounterLow() & 0xFF) + lowByte) & 0xFF);
        ASSERT_EQ(performanceCounterLow() & 0xFF, static_cast<unsigned>(lowByte));
        // From the same seed, start-up must use up exactly lowByte + 1 random values. Then the
        // next value matches a replay of that many calls: for 37, that is 38 calls.
        crtSrand(1);
        initGuiSystem(800, 600);
        const int next = crtRand();
        crtSrand(1);
        for (int i = 0; i < lowByte + 1; ++i) crtRand();
        EXPECT_EQ(next, crtRand()) << lowByte;
        // Shutting down inside the loop gives each start-up fresh global state.
        shutdownGuiSystem();
    }
}

TEST_F(GuiSystem, ShutdownLeavesTheAttachedElementsToTheirOwners) {
    initGuiSystem(800, 600);
    // `owned` lives on the stack, so shutdown has to leave it alone. The test passes only if
    // shutdown clears the globals without freeing it.
    GuiElement owned(Rect{0, 0, 1, 1});
    gGuiRoot->appendChild(&owned);
    shutdownGuiSystem();
    EXPECT_EQ(gGuiRoot, nullptr);
    EXPECT_EQ(gGuiStashRoot, nullptr);
    EXPECT_EQ(gInput, nullptr);
}

TEST_F(GuiSystem, StashAndRestoreMoveTheFrontEndInOrder) {
    initGuiSystem(800, 600);
    GuiElement a(Rect{}), b(Rect{}), leftover(Rect{});
    gGuiRoot->appendChild(&a);
    gGuiRoot->appendChild(&b);
    gGuiStashRoot->appendChild(&leftover);

    // Stashing moves the root's children, in order, under the stash root. It also detaches
    // whatever the stash held before.
    stashGuiRoot();
    EXPECT_EQ(gGuiRoot->firstChild, nullptr);
    EXPECT_EQ(gGuiStashRoot->firstChild, &a);
    EXPECT_EQ(a.nextSibling, &b);
    EXPECT_EQ(leftover.parent, nullptr);

    GuiElement level(Rect{});
    gGuiRoot->appendChild(&level);
    // Restoring drops what was added during the level and brings back the stashed children in
    // order.
    restoreGuiRoot();
    EXPECT_EQ(level.parent, nullptr);
    EXPECT_EQ(gGuiRoot->firstChild, &a);
    EXPECT_EQ(a.nextSibling, &b);
    EXPECT_EQ(b.nextSibling, nullptr);
    EXPECT_EQ(gGuiStashRoot->firstChild, nullptr);
    // `a` and `b` go out of scope before the fixture shuts down. Removing them here stops the root
    // holding pointers to dead objects.
    gGuiRoot->removeChild(&a);
    gGuiRoot->removeChild(&b);
}
