// The fixed-step frame loop driven by a fake clock and a fake state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/game_application.h"
#include "core/millisecond_clock.h"
#include "fake_time_source.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/gui_system.h"
#include "gui/input_state.h"
#include "gui/pointer_state.h"
#include "render/recording/recording_renderer.h"

namespace {

// Logs what the loop asks of it; each render pass notes how many renderer calls preceded it.
class FakeState final : public AppState {
public:
    // When destroyed is given, it is set in the destructor, so a test can see the application
    // delete the state.
    explicit FakeState(RecordingRenderer& r, FakeTimeSource& t, bool* destroyed = nullptr)
        : renderer_(r), time_(t), destroyed_(destroyed) {}
    ~FakeState() override {
        if (destroyed_) *destroyed_ = true;
    }

    void handleCommand(int) override {}
    bool init() override {
        // Records the GUI root and the input object seen at init, to check that start builds them
        // before the state's init runs.
        guiRootAtInit = gGuiRoot;
        inputAtInit = gInput;
        return initResult;
    }
    void update(int stepMs, bool first) override {
        updates.push_back({stepMs, first});
        // An update costs updateCostMs of fake time, so the loop's sleep can be checked against a
        // slow update.
        time_.advanceMs(updateCostMs);
    }
    void preRender(Renderer*) override { note("preRender"); }
    void midRender() override { note("midRender"); }
    void render(Renderer*) override { note("render"); }
    void postRender(Renderer*) override { note("postRender"); }
    void stop() override { log.push_back("stop"); }
    void shutdown() override { log.push_back("shutdown"); }
    void pausedFrame() override { log.push_back("pausedFrame"); }

    struct Update {
        int stepMs;
        bool first;
    };
    std::vector<Update> updates;
    std::vector<std::string> log;
    std::vector<size_t> rendererCallsBefore;
    bool initResult = true;
    int updateCostMs = 0;
    GuiElement* guiRootAtInit = nullptr;
    InputState* inputAtInit = nullptr;

private:
    void note(const char* what) {
        log.push_back(what);
        // Records how many renderer calls came before this pass, so a test can merge passes and
        // calls into one order.
        rendererCallsBefore.push_back(renderer_.calls().size());
    }
    RecordingRenderer& renderer_;
    FakeTimeSource& time_;
    bool* destroyed_;
};

class FrameLoop : public ::testing::Test {
protected:
    // Members are built in declaration order, so the fake time is in place before the scope and
    // the application; the application takes the state and deletes it at the end.
    FrameLoop() : scope(time), state(new FakeState(renderer, time)), app(&renderer, state) {
        initMillisecondClock();
        // These globals live across tests, so each fixture starts them from zero.
        gFrameTime = gPreviousFrameTime = gFrameDelta = 0;
        gSmoothedFrameDelta = 0.0f;
        gUpdateAccumulator = 0;
        gApplicationPaused = 0;
    }
    // start builds the GUI system, which is shut down with the fixture.
    ~FrameLoop() override { shutdownGuiSystem(); }

    // Advances the clock by deltaMs and runs one tick; returns the number of updates it ran.
    int tickAfter(int deltaMs) {
        time.advanceMs(deltaMs);
        const size_t before = state->updates.size();
        app.tick();
        // Counting the state's updates before and after gives the updates this one tick ran.
        return static_cast<int>(state->updates.size() - before);
    }

    FakeTimeSource time;
    ScopedFakeTime scope;
    RecordingRenderer renderer{640, 480};
    FakeState* state;
    GameApplication app;
};

}  // namespace

// 1000 / 60 is 16.67 ms, truncated to 16.
TEST_F(FrameLoop, SixtyUpdatesPerSecondIsASixteenMillisecondStep) { EXPECT_EQ(app.stepMs(), 16); }

TEST_F(FrameLoop, FirstTickAfterStartUpdatesAtOnce) {
    ASSERT_TRUE(app.start());
    // The first tick after start updates even with zero time passed, with first set on that
    // update.
    EXPECT_EQ(tickAfter(0), 1);
    EXPECT_TRUE(state->updates[0].first);
    EXPECT_EQ(state->updates[0].stepMs, 16);
}

TEST_F(FrameLoop, StartRunsTheGuiStartUpBeforeTheStateInit) {
    ASSERT_TRUE(app.start());
    ASSERT_NE(state->guiRootAtInit, nullptr);
    EXPECT_EQ(state->guiRootAtInit, gGuiRoot);
    EXPECT_EQ(state->inputAtInit, gInput);
    EXPECT_EQ(gGuiRoot->rect.w, 640.0f);
    EXPECT_EQ(gGuiRoot->rect.h, 480.0f);
}

TEST_F(FrameLoop, StartFailsWhenTheStateFailsToInit) {
    state->initResult = false;
    EXPECT_FALSE(app.start());
}

// 80 ticks of 10 ms are 800 ms, that is 50 steps of 16 ms, and no tick is long enough for two.
TEST_F(FrameLoop, SteadyTenMillisecondTicksUpdateOnFiveTicksOfEight) {
    ASSERT_TRUE(app.start());
    for (int i = 0; i < 300; ++i) tickAfter(10);
    EXPECT_NEAR(gSmoothedFrameDelta, 10.0f, 0.01f);
    int ticksWithUpdates = 0, updates = 0;
    for (int i = 0; i < 80; ++i) {
        const int n = tickAfter(10);
        EXPECT_LE(n, 1);
        ticksWithUpdates += n > 0;
        updates += n;
    }
    EXPECT_EQ(ticksWithUpdates, 50);
    EXPECT_EQ(updates, 50);
}

// 40 ms is 2.5 steps: a tick with 40 ms runs 2 and keeps 8, and the next with 48 runs 3 and keeps
// 0.
TEST_F(FrameLoop, SteadyFortyMillisecondTicksAlternateTwoAndThreeUpdates) {
    ASSERT_TRUE(app.start());
    for (int i = 0; i < 300; ++i) tickAfter(40);
    EXPECT_NEAR(gSmoothedFrameDelta, 40.0f, 0.01f);
    int previous = tickAfter(40);
    for (int i = 0; i < 20; ++i) {
        const int n = tickAfter(40);
        EXPECT_TRUE((previous == 2 && n == 3) || (previous == 3 && n == 2)) << previous << " then " << n;
        previous = n;
    }
}

TEST_F(FrameLoop, AStallIsIgnoredRatherThanCaughtUp) {
    ASSERT_TRUE(app.start());
    for (int i = 0; i < 300; ++i) tickAfter(16);
    const float smoothed = gSmoothedFrameDelta;
    // The delta is held at 250 and the smoothed 16 ms is added in its place, so only one update
    // runs.
    EXPECT_EQ(tickAfter(3000), 1);
    EXPECT_EQ(gSmoothedFrameDelta, smoothed);
    EXPECT_EQ(gFrameDelta, 250);
}

TEST_F(FrameLoop, SmoothedDeltaRoundsHalfUp) {
    struct Case {
        float smoothed;
        int added;
    };
    // 7.4 adds 7, 7.5 adds 8 and 15.49 adds 15.
    for (const Case& c : {Case{7.4f, 7}, Case{7.5f, 8}, Case{15.49f, 15}}) {
        gSmoothedFrameDelta = c.smoothed;
        gUpdateAccumulator = 0;
        tickAfter(400);  // over the cap: the smoothed delta is used unchanged
        EXPECT_EQ(gUpdateAccumulator, c.added) << c.smoothed;
    }
}

TEST_F(FrameLoop, TheAccumulatorCapsAFrameAtFifteenUpdates) {
    ASSERT_TRUE(app.start());
    gSmoothedFrameDelta = 240.0f;
    // Fifteen steps use 240 ms, and the 10 ms left stays in the accumulator.
    EXPECT_EQ(tickAfter(240), 15);
    EXPECT_EQ(gUpdateAccumulator, 250 - 15 * 16);
    // Only the first update of the frame carries the first flag.
    EXPECT_TRUE(state->updates[state->updates.size() - 15].first);
    EXPECT_FALSE(state->updates.back().first);
}

TEST_F(FrameLoop, RendersInOrderAfterUpdatesAndClearsThePointerFlag) {
    ASSERT_TRUE(app.start());
    renderer.clearCalls();
    gPointerOverClickable = 1;
    tickAfter(0);
    EXPECT_EQ(gPointerOverClickable, 0);

    // Merge the renderer's calls and the state's passes into one sequence.
    std::vector<std::string> sequence;
    size_t pass = 0;
    const auto& calls = renderer.calls();
    // At each index, the state passes recorded before call i go in first; "clear" calls are left
    // out, while "clearFrame" is kept.
    for (size_t i = 0; i <= calls.size(); ++i) {
        while (pass < state->rendererCallsBefore.size() && state->rendererCallsBefore[pass] == i)
            sequence.push_back(state->log[pass++]);
        if (i < calls.size() && calls[i].op != "clear") sequence.push_back(calls[i].op);
    }
    const std::vector<std::string> expected = {"endFrame", "beginFrame",    "clearFrame", "resetViewport", "preRender",
                                               "midRender", "resetViewport", "render",     "postRender"};
    EXPECT_EQ(sequence, expected);
    const RecordedCall clear = renderer.callsOf("clearFrame").at(0);
    EXPECT_EQ(clear.colours[0], 0xFF000000u);
    EXPECT_EQ(clear.args[0], 2.0f);
}

TEST_F(FrameLoop, ATickWithoutUpdatesDrawsNothing) {
    ASSERT_TRUE(app.start());
    tickAfter(0);
    renderer.clearCalls();
    // 5 ms is less than one step, so nothing updates and the renderer gets no call.
    EXPECT_EQ(tickAfter(5), 0);
    EXPECT_TRUE(renderer.calls().empty());
}

TEST_F(FrameLoop, SleepsForWhatIsLeftOfTheStep) {
    ASSERT_TRUE(app.start());
    state->updateCostMs = 5;
    tickAfter(0);
    // An update costing 5 ms of fake time leaves 16 - 5 = 11 ms to sleep.
    EXPECT_EQ(time.sleeps.back(), 11);
    state->updateCostMs = 30;  // slower than a step: no sleep, tick again at once
    // One step in the accumulator makes this tick update although no time has passed.
    gUpdateAccumulator = 16;
    tickAfter(0);
    EXPECT_EQ(time.sleeps.back(), 0);
}

TEST_F(FrameLoop, PausedTicksKeepThePausedStateAliveAndSleepOneStep) {
    ASSERT_TRUE(app.start());
    tickAfter(16);
    app.pause();
    renderer.clearCalls();
    state->log.clear();
    const int frameTime = gFrameTime;
    time.sleeps.clear();
    // Paused ticks ignore the elapsed time: each calls pausedFrame, ends one frame and sleeps a
    // whole step.
    for (int i = 0; i < 3; ++i) tickAfter(1000);
    EXPECT_EQ(state->log, (std::vector<std::string>(3, "pausedFrame")));
    EXPECT_EQ(renderer.count("endFrame"), 3);
    EXPECT_EQ(renderer.calls().size(), 3u);
    EXPECT_EQ(gFrameTime, frameTime);  // the clock was not read
    EXPECT_EQ(time.sleeps, (std::vector<int>{16, 16, 16}));

    app.resume();
    const int resumedAt = gFrameTime;
    tickAfter(20);
    EXPECT_EQ(gFrameDelta, 20);
    // Resuming sets the previous frame time to the moment of resume, so the first delta is 20 ms
    // and not the paused time.
    EXPECT_EQ(gPreviousFrameTime, resumedAt);
}

namespace {
// Writes its lifecycle into a log that outlives it.
class LifecycleState final : public AppState {
public:
    // The log is held by reference so it can record the state's deletion.
    explicit LifecycleState(std::vector<std::string>& log) : log_(log) {}
    ~LifecycleState() override { log_.push_back("destroyed"); }
    void handleCommand(int) override {}
    bool init() override { return true; }
    void update(int, bool) override {}
    void render(Renderer*) override {}
    void postRender(Renderer*) override {}
    void stop() override { log_.push_back("stop"); }
    void shutdown() override { log_.push_back("shutdown"); }
    void pausedFrame() override {}

private:
    std::vector<std::string>& log_;
};
}  // namespace

TEST(GameApplication, StopsThenShutsTheStateDownBeforeDeletingIt) {
    RecordingRenderer renderer(800, 600);
    std::vector<std::string> log;
    {
        GameApplication app(&renderer, new LifecycleState(log));
        EXPECT_EQ(app.width, 800);
        EXPECT_EQ(app.height, 600);
        EXPECT_TRUE(app.stop());
    }
    // Destroying the application after an explicit stop adds only the deletion; stop and shutdown
    // are not run again.
    EXPECT_EQ(log, (std::vector<std::string>{"stop", "shutdown", "destroyed"}));
}
