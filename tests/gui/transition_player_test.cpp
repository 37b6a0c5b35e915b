// The transition player: delayed starts, stopping, pausing, and key actions that start,
// stop, restart or clear transitions on the player while it walks its list.
#include "action_fixture.h"

namespace {
constexpr int kKeep = 0x81;

// Command codes the test state acts on, as the game would.
constexpr int kStopFirst = 100;
constexpr int kStopSecond = 101;
constexpr int kClear = 102;
constexpr int kClearAndStartSecond = 103;

class Player : public ActionFixture {
protected:
    Player() {
        for (GuiElement*& e : movers) e = new GuiElement(Rect{0, 0, 10, 10});
        lookup.elements = {{50, movers[0]}, {51, movers[1]}, {52, movers[2]}};
        state.onCommand = [this](int code) {
            if (code == kStopFirst) player.stop(first);
            if (code == kStopSecond) player.stop(second);
            if (code == kClear || code == kClearAndStartSecond) player.clear();
            if (code == kClearAndStartSecond) player.startNow(second);
        };
    }
    ~Player() override {
        player.clear();
        for (GuiElement* e : movers) {
            if (e->parent) e->parent->removeChild(e);
            delete e;
        }
    }
    // A transition moving element id from x 0 at frame 0 to x 100 at frame 10, with an
    // action list at frames 0 and 5 (-1: none).
    Transition* slide(int id, int atZero = -1, int atFive = -1) {
        RecordBytes r;
        r.i16(1).i16(id).u8(0).i16(3);
        r.key(0, atZero, 0, 0, 1, kKeep).key(5, atFive, 50, 0, 1, kKeep).key(10, -1, 100, 0, 1, kKeep);
        return addTransition(r);
    }
    // A list that sends code and then starts transition index, or only one of them.
    int listOf(int code, int transitionIndex = -1) {
        RecordBytes r;
        r.i16((code >= 0) + (transitionIndex >= 0));
        if (code >= 0) r.i16(4096).i16(code);
        if (transitionIndex >= 0) r.i16(8192).i16(transitionIndex).u8(0);
        addList(r);
        return static_cast<int>(lookup.lists.size()) - 1;
    }

    GuiElement* movers[3];
    Transition* first = nullptr;
    Transition* second = nullptr;
};
}  // namespace

TEST_F(Player, ADelayedStartWaitsUntilItIsDueAndIsEvaluatedInThatStep) {
    first = slide(50);
    player.advance(1000);
    player.start(first, 100);
    player.advance(99);
    EXPECT_EQ(movers[0]->parent, nullptr);
    player.advance(1);
    EXPECT_EQ(player.clock(), 1100);
    EXPECT_EQ(movers[0]->parent, gGuiRoot);
    EXPECT_EQ(movers[0]->rect.x, 0.0f);
}

TEST_F(Player, StoppingLeavesTheElementsAndPausingHoldsThePlay) {
    first = slide(50);
    player.startNow(first);
    player.advance(300);
    first->paused = true;
    player.advance(5000);
    EXPECT_FLOAT_EQ(movers[0]->rect.x, 30.0f);
    first->paused = false;
    player.advance(100);
    EXPECT_FLOAT_EQ(movers[0]->rect.x, 40.0f);
    player.stop(first);
    player.advance(500);
    EXPECT_FLOAT_EQ(movers[0]->rect.x, 40.0f);
    EXPECT_EQ(movers[0]->parent, gGuiRoot);
    EXPECT_FALSE(player.isPlaying(first));
}

TEST_F(Player, StartingAPlayingTransitionRestartsItAndFiresEachKeyOncePerPlay) {
    first = slide(50, commandList(1), commandList(2));
    player.startNow(first);
    player.advance(600);
    EXPECT_EQ(state.codes, (std::vector<int>{1, 2}));
    player.start(first, 100);  // the running play ends; the element stays where it is
    player.advance(50);
    EXPECT_FLOAT_EQ(movers[0]->rect.x, 60.0f);
    player.advance(50);
    EXPECT_FLOAT_EQ(movers[0]->rect.x, 0.0f);
    player.advance(2000);
    EXPECT_EQ(state.codes, (std::vector<int>{1, 2, 1, 2}));
    EXPECT_FALSE(player.isPlaying(first));
}

TEST_F(Player, AKeyActionThatStopsItsOwnTransitionEndsTheEvaluationThere) {
    // Two tracks; the first track's key stops the transition, so the second is not moved.
    RecordBytes r;
    r.i16(2);
    r.i16(50).u8(0).i16(2).key(0, -1, 0, 0, 1, kKeep).key(3, listOf(kStopFirst), 30, 0, 1, kKeep);
    r.i16(51).u8(0).i16(2).key(0, -1, 0, 0, 1, kKeep).key(10, commandList(9), 100, 0, 1, kKeep);
    first = addTransition(r);
    player.startNow(first);
    player.advance(100);
    EXPECT_FLOAT_EQ(movers[1]->rect.x, 10.0f);
    player.advance(300);
    EXPECT_FLOAT_EQ(movers[0]->rect.x, 10.0f);  // the stopping step moves nothing
    EXPECT_FLOAT_EQ(movers[1]->rect.x, 10.0f);  // left where the last whole evaluation put it
    EXPECT_FALSE(player.isPlaying(first));
    player.advance(2000);
    EXPECT_EQ(state.codes, (std::vector<int>{kStopFirst}));
}

TEST_F(Player, AKeyActionThatStopsALaterNodeKeepsItFromBeingEvaluated) {
    first = slide(50, -1, listOf(kStopSecond));
    second = slide(51);
    player.startNow(first);
    player.startNow(second);
    player.advance(400);
    EXPECT_FLOAT_EQ(movers[1]->rect.x, 40.0f);
    player.advance(200);  // first passes frame 5 and stops second before second's turn
    EXPECT_FLOAT_EQ(movers[1]->rect.x, 40.0f);
    EXPECT_FALSE(player.isPlaying(second));
    EXPECT_TRUE(player.isPlaying(first));
    player.advance(600);
    EXPECT_FLOAT_EQ(movers[0]->rect.x, 100.0f);
    EXPECT_FALSE(player.isPlaying(first));
}

TEST_F(Player, ATransitionStartedByAKeyActionIsFirstEvaluatedByTheNextStep) {
    second = slide(51, commandList(20));
    first = slide(50, -1, listOf(-1, 0));  // at frame 5: start transition 0 (second)
    player.startNow(first);
    player.advance(500);
    EXPECT_TRUE(player.isPlaying(second));
    EXPECT_EQ(movers[1]->parent, nullptr);  // not evaluated in the step that started it
    EXPECT_TRUE(state.codes.empty());
    player.advance(100);  // evaluated as if started just after the last step
    EXPECT_FLOAT_EQ(movers[1]->rect.x, 10.0f);
    EXPECT_EQ(state.codes, (std::vector<int>{20}));
    player.advance(1000);
    EXPECT_EQ(state.codes, (std::vector<int>{20}));
}

TEST_F(Player, AKeyActionThatRestartsItsOwnTransitionBeginsACleanPlay) {
    // At frame 5 the transition restarts itself; each play fires each key once: the
    // frame-0 key of the new play is neither skipped nor fired in the old play's step.
    first = slide(50, commandList(1), -1);
    first->tracks[0]->keys->next->action = listOf(2, 0);
    player.startNow(first);
    player.advance(500);
    EXPECT_EQ(state.codes, (std::vector<int>{1, 2}));
    player.advance(100);
    EXPECT_EQ(state.codes, (std::vector<int>{1, 2, 1}));
    EXPECT_FLOAT_EQ(movers[0]->rect.x, 10.0f);
    player.advance(400);
    EXPECT_EQ(state.codes, (std::vector<int>{1, 2, 1, 2}));
    player.stop(first);
}

TEST_F(Player, AKeyActionThatClearsThePlayerEndsEveryPlayWithoutUsingAFreedNode) {
    first = slide(50, -1, listOf(kClear));
    second = slide(51);
    player.startNow(first);
    player.startNow(second);
    player.start(slide(52), 5000);
    player.advance(400);
    player.advance(200);  // first's key clears the player while it walks
    EXPECT_FALSE(player.isPlaying(first));
    EXPECT_FALSE(player.isPlaying(second));
    EXPECT_FLOAT_EQ(movers[1]->rect.x, 40.0f);  // second was not evaluated after the clear
    player.advance(6000);
    EXPECT_EQ(movers[2]->parent, nullptr);  // the pending start went too
    player.startNow(first);  // the player still works
    player.advance(100);
    EXPECT_FLOAT_EQ(movers[0]->rect.x, 10.0f);
}

TEST_F(Player, ATransitionStartedAfterAClearInTheSameKeyActionPlays) {
    first = slide(50, -1, listOf(kClearAndStartSecond));
    second = slide(51);
    player.startNow(first);
    player.advance(600);
    EXPECT_FALSE(player.isPlaying(first));
    EXPECT_TRUE(player.isPlaying(second));
    player.advance(100);
    EXPECT_FLOAT_EQ(movers[1]->rect.x, 10.0f);
}

// A track that ends on a detaching key goes on detaching its element until the whole play
// ends: it counts as moving the element that long, and one brought in meanwhile is taken
// away again; a track ending on a kept key moves its element only until that key.
TEST_F(Player, ATrackEndingOnADetachingKeyMovesItsElementUntilThePlayEnds) {
    for (const int lastFlags : {0, kKeep}) {
        SCOPED_TRACE(lastFlags == 0 ? "detaching" : "kept");
        RecordBytes r;
        r.i16(2);
        r.i16(50).u8(0).i16(2).key(0, -1, 0, 0, 1, kKeep).key(3, -1, 30, 0, 1, lastFlags);
        r.i16(51).u8(0).i16(2).key(0, -1, 0, 0, 1, kKeep).key(10, -1, 100, 0, 1, kKeep);
        first = addTransition(r);
        player.startNow(first);
        player.advance(500);  // past the first track's last key, the second track still running
        EXPECT_EQ(player.moves(movers[0]), lastFlags == 0);
        gGuiRoot->appendChild(movers[0]);  // as another transition brings it in
        player.advance(100);
        EXPECT_EQ(movers[0]->parent == gGuiRoot, lastFlags != 0);
        player.advance(600);  // the play has ended
        EXPECT_FALSE(player.isPlaying(first));
        EXPECT_FALSE(player.moves(movers[0]));
        if (!movers[0]->parent) gGuiRoot->appendChild(movers[0]);
        player.advance(100);
        EXPECT_EQ(movers[0]->parent, gGuiRoot) << "left alone once the play is over";
    }
}
