// Transitions: reading the record, interpolation and easing, anchors, attaching,
// hiding and detaching, and key actions, played through the player.
#include "action_fixture.h"

namespace {
constexpr int kKeep = 0x81;    // flags of a key that keeps its element attached, with opacity
constexpr int kDetach = 0x80;  // a key that detaches its element when held

// Each test owns one 20 by 10 element registered under id 50, the id the track records name.
class Transitions : public ActionFixture {
protected:
    Transitions() {
        mover = new GuiElement(Rect{0, 0, 20, 10});
        lookup.elements[50] = mover;
    }
    ~Transitions() override {
        // The element is taken off whatever parent a transition left it on before it is deleted.
        if (mover->parent) mover->parent->removeChild(mover);
        delete mover;
    }
    // A transition of one track moving element 50 with the given keys.
    Transition* oneTrack(int anchor, RecordBytes keys, int keyCount) {
        RecordBytes r;
        // The header gives one track, element 50, the anchor and the key count; the key bytes
        // follow unchanged.
        r.i16(1).i16(50).u8(anchor).i16(keyCount);
        r.bytes.insert(r.bytes.end(), keys.bytes.begin(), keys.bytes.end());
        return addTransition(r);
    }

    GuiElement* mover;  // owned here; transitions attach it to the root and take it off
};
}  // namespace

TEST_F(Transitions, PositionsAndOpacityFollowTheEasingBetweenKeys) {
    struct Case {
        int easing;
        int ms;
        float x;
        int opacity;
    };
    // Keys at frames 0 and 10 are 1000 ms apart, and the second key's easing shapes the way
    // between them. Linear at 500 ms gives x 50 and opacity 255 - 127.5, stored as 127. Ease-in
    // gives a quarter of the way: x 25 and opacity 191. Ease-out gives three quarters: x 75 and
    // opacity 63. Step holds the first key until time has passed frame 10.
    const Case cases[] = {
        {1, 500, 50.0f, 127}, {1, 250, 25.0f, 191}, {1, 1000, 100.0f, 0},
        {0, 500, 0.0f, 255},  {0, 1000, 0.0f, 255}, {0, 1010, 100.0f, 0},  // Step jumps once past the key
        {2, 500, 25.0f, 191}, {3, 500, 75.0f, 63},
    };
    for (const Case& c : cases) {
        RecordBytes keys;
        keys.key(0, -1, 0, 40, 1, kKeep, 255).key(10, -1, 100, 40, c.easing, kKeep, 0);
        Transition* t = oneTrack(0, keys, 2);
        ASSERT_NE(t, nullptr);
        player.startNow(t);
        player.advance(c.ms);
        EXPECT_FLOAT_EQ(mover->rect.x, c.x) << c.easing << " at " << c.ms;
        EXPECT_EQ(mover->rect.y, 40.0f);  // equal values hold exactly
        EXPECT_EQ(mover->opacity, c.opacity) << c.easing << " at " << c.ms;
        // Stopping before the next case leaves the element where it stands.
        player.stop(t);
    }
}

TEST_F(Transitions, AfterTheLastKeyTheElementHoldsItAndTheNodeIsFree) {
    Transition* t = oneTrack(0, RecordBytes().key(0, -1, 0, 0, 1, kKeep).key(10, -1, 100, 0, 1, kKeep), 2);
    // The length is the last key's frame plus one, 11 frames, so the play ends at 1100 ms.
    EXPECT_EQ(t->length, 11);
    player.startNow(t);
    player.advance(500);
    // At 1099 ms the play is still on; the last millisecond, to 1100, ends it.
    player.advance(599);
    EXPECT_TRUE(player.isPlaying(t));
    player.advance(1);
    EXPECT_EQ(mover->rect.x, 100.0f);
    EXPECT_EQ(mover->parent, gGuiRoot);  // a keeping last key leaves it attached
    EXPECT_FALSE(player.isPlaying(t));
}

TEST_F(Transitions, ALastKeyWithoutKeepFlagsDetachesTheElementWhereItStands) {
    Transition* t = oneTrack(0, RecordBytes().key(0, -1, 0, 0, 1, kKeep).key(10, -1, 100, 0, 1, kDetach), 2);
    player.startNow(t);
    player.advance(500);
    EXPECT_EQ(mover->parent, gGuiRoot);
    // This step goes from 500 ms past the end, reaching the detaching key.
    player.advance(600);
    EXPECT_EQ(mover->parent, nullptr);
    EXPECT_FLOAT_EQ(mover->rect.x, 50.0f);  // not moved by the detaching key
}

TEST_F(Transitions, BeforeItsFirstKeyATrackDetachesFromTheRootOrHidesElsewhere) {
    GuiElement* panel = add(nullptr, Rect{0, 0, 100, 100});
    GuiElement* inPanel = add(panel, Rect{0, 0, 5, 5});
    lookup.elements[51] = inPanel;
    RecordBytes r;
    r.i16(2);
    r.i16(50).u8(0).i16(2).key(5, -1, 1, 1, 1, kKeep).key(8, -1, 2, 2, 1, kKeep);
    r.i16(51).u8(0).i16(2).key(5, -1, 1, 1, 1, kKeep).key(8, -1, 2, 2, 1, kKeep);
    Transition* t = addTransition(r);
    gGuiRoot->appendChild(mover);
    player.startNow(t);
    // The keys begin at frame 5. At 400 ms, frame 4, the element on the root is taken off, while
    // the one inside a panel only loses Visible and keeps its parent.
    player.advance(400);
    EXPECT_EQ(mover->parent, nullptr);
    EXPECT_EQ(inPanel->parent, panel);
    EXPECT_FALSE(inPanel->flags & ElementFlag::Visible);
    player.advance(200);  // frame 6: both play, shown where they are, the loose one on the root
    EXPECT_EQ(mover->parent, gGuiRoot);
    EXPECT_EQ(inPanel->parent, panel);
    EXPECT_TRUE(mover->flags & ElementFlag::Visible);
    EXPECT_TRUE(inPanel->flags & ElementFlag::Visible);
}

TEST_F(Transitions, ASingleKeyAtFrameZeroPlacesTheElementWithoutShowingIt) {
    Transition* t = oneTrack(0, RecordBytes().key(0, -1, 30, 40, 1, kKeep), 1);
    // The flags are cleared so the check shows that the key does not set Visible.
    mover->flags = 0;
    player.startNow(t);
    player.advance(16);
    EXPECT_EQ(mover->rect.x, 30.0f);
    EXPECT_EQ(mover->rect.y, 40.0f);
    EXPECT_EQ(mover->parent, nullptr);
    EXPECT_EQ(mover->flags, 0u);
}

TEST_F(Transitions, AKeyActionRunsOncePerPlayInTheStepThatReachesIt) {
    const int list = commandList(7);
    RecordBytes keys;
    keys.key(0, -1, 0, 0, 1, kKeep).key(3, list, 0, 0, 1, kKeep).key(6, -1, 0, 0, 1, kKeep);
    Transition* t = oneTrack(0, keys, 3);
    player.startNow(t);
    // The key at frame 3 is due at 300 ms, and 299 ms is just short of it.
    player.advance(299);
    EXPECT_TRUE(state.codes.empty());
    player.advance(1);  // the time stands on the key's whole frame
    EXPECT_EQ(state.codes.size(), 1u);
    player.advance(100);
    // Further steps, running past the end of the play, do not fire it again.
    player.advance(700);
    EXPECT_EQ(state.codes.size(), 1u);
    player.startNow(t);  // a new play fires it again
    player.advance(350);
    EXPECT_EQ(state.codes.size(), 2u);
}

TEST_F(Transitions, TheAnchorNamesThePointOfTheElementThatTheKeysPosition) {
    struct Case {
        int anchor;
        float x, y;
    };
    // The element is 20 by 10 and the key stands at (100, 50).
    const Case cases[] = {{0, 100, 50}, {1, 90, 50}, {2, 80, 50}, {3, 100, 45}, {4, 90, 45},
                          {5, 80, 45},  {6, 100, 40}, {7, 90, 40}, {8, 80, 40}, {9, 100, 50}};
    // Anchors 0 to 8 form a 3 by 3 grid. The column takes 0, half (10) or all (20) of the width
    // off x, and the row takes 0, 5 or 10 off y; 9 is placed like 0.
    for (const Case& c : cases) {
        RecordBytes keys;
        keys.key(0, -1, 100, 50, 1, kKeep).key(1, -1, 100, 50, 1, kKeep);
        Transition* t = oneTrack(c.anchor, keys, 2);
        player.startNow(t);
        player.advance(50);
        EXPECT_EQ(mover->rect.x, c.x) << c.anchor;
        EXPECT_EQ(mover->rect.y, c.y) << c.anchor;
        player.stop(t);
    }
}

TEST_F(Transitions, EasingCurves) {
    struct Case {
        uint8_t easing;
        float e[5];  // at u = 0, 0.25, 0.5, 0.75, 1
    };
    // Step is 0 even at u = 1. Ease-in is u squared and ease-out 1 - (1 - u) squared, out-in and
    // in-out each join two halves at u = 0.5, and the unknown value 77 falls back to linear.
    const Case cases[] = {
        {TransitionEasing::Step, {0, 0, 0, 0, 0}},
        {TransitionEasing::Linear, {0, 0.25f, 0.5f, 0.75f, 1}},
        {TransitionEasing::EaseIn, {0, 0.0625f, 0.25f, 0.5625f, 1}},
        {TransitionEasing::EaseOut, {0, 0.4375f, 0.75f, 0.9375f, 1}},
        {TransitionEasing::OutIn, {0, 0.375f, 0.5f, 0.625f, 1}},
        {TransitionEasing::InOut, {0, 0.125f, 0.5f, 0.875f, 1}},
        {77, {0, 0.25f, 0.5f, 0.75f, 1}},
    };
    for (const Case& c : cases)
        for (int i = 0; i < 5; ++i)
            EXPECT_FLOAT_EQ(applyTransitionEasing(c.easing, 0.25f * i), c.e[i]) << int(c.easing) << " at " << i;
}

TEST_F(Transitions, RecordsKeepOnlyTheLowFlagBitsAndReadOpacityAndExtraWhenFlagged) {
    RecordBytes r;
    r.i16(2);
    r.i16(50).u8(4).i16(2);
    // First key: frame 2, no action, position (1, 2), easing 3, then flags 0xC1 followed by an
    // opacity byte of 40 and the float 2.5. Second key: frame 7, list 3, position (5, 6), easing
    // 1, then flags 0x42 followed only by a float, so its opacity is 255.
    r.i16(2).i16(-1).i16(1).i16(2).u8(3).u8(0xC1).u8(40).f32(2.5f);
    r.i16(7).i16(3).i16(5).i16(6).u8(1).u8(0x42).f32(0.5f);
    r.i16(99).u8(0).i16(0);  // names no element and has no keys
    Transition* t = addTransition(r);
    ASSERT_NE(t, nullptr);
    // 8 is the last key's frame, 7, plus one; the keyless track adds nothing.
    EXPECT_EQ(t->length, 8);
    ASSERT_EQ(t->tracks.size(), 2u);
    const TransitionTrack& track = *t->tracks[0];
    EXPECT_EQ(track.element, mover);
    EXPECT_EQ(track.anchor, 4);
    ASSERT_EQ(track.keyCount, 2);
    const TransitionKey* a = track.keys;
    const TransitionKey* b = a->next;
    // 0xC1 is stored as 1 and 0x42 as 2: the 0x80 and 0x40 bits only tell the reader which
    // optional fields follow.
    EXPECT_EQ(a->flags, 1);
    EXPECT_EQ(a->opacity, 40);
    EXPECT_EQ(a->extra, 2.5f);
    EXPECT_EQ(a->easing, 3);
    EXPECT_EQ(b->time, 7);
    EXPECT_EQ(b->action, 3);
    EXPECT_EQ(b->flags, 2);
    EXPECT_EQ(b->opacity, 255);
    EXPECT_EQ(b->extra, 0.5f);
    EXPECT_EQ(t->tracks[1]->element, nullptr);
    player.startNow(t);
    player.advance(100);  // the track without element is passed over

    Transition* empty = addTransition(RecordBytes().i16(-3));  // a negative count: no tracks
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->tracks.empty());
    EXPECT_EQ(empty->length, 0);
}

TEST_F(Transitions, ARecordCutShortFailsToLoad) {
    // Each record stops inside a field it declares: no track count, no key count, one key of two,
    // an opacity byte announced by 0x80 but missing, and one byte where 0x40 announces a float.
    const RecordBytes cut[] = {
        RecordBytes(),
        RecordBytes().i16(1).i16(50).u8(0),
        RecordBytes().i16(1).i16(50).u8(0).i16(2).key(0, -1, 0, 0, 1, 1),
        RecordBytes().i16(1).i16(50).u8(0).i16(1).i16(0).i16(-1).i16(0).i16(0).u8(1).u8(0x81),
        RecordBytes().i16(1).i16(50).u8(0).i16(1).i16(0).i16(-1).i16(0).i16(0).u8(1).u8(0x41).u8(0),
    };
    for (const RecordBytes& r : cut) EXPECT_EQ(addTransition(r), nullptr) << r.bytes.size();
}

TEST_F(Transitions, AClonePlaysOnItsOwnCopyOfTheKeys) {
    Transition* t = oneTrack(3, RecordBytes().key(0, -1, 0, 0, 1, kKeep).key(10, -1, 100, 0, 1, kKeep), 2);
    std::unique_ptr<Transition> copy(t->clone());
    // Changing the original's second key after cloning must not reach the copy, which still gives
    // x 50 at 500 ms.
    t->tracks[0]->keys->next->x = 500;
    ASSERT_EQ(copy->tracks.size(), 1u);
    EXPECT_EQ(copy->tracks[0]->anchor, 3);
    EXPECT_EQ(copy->tracks[0]->element, mover);
    EXPECT_EQ(copy->length, 11);
    player.startNow(copy.get());
    player.advance(500);
    EXPECT_FLOAT_EQ(mover->rect.x, 50.0f);
    // This ends the copy's play before the unique_ptr deletes the copy.
    player.clear();
}
