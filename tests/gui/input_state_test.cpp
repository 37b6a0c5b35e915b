// The input state fed by scripted window messages and polled as the game does.
#include <vector>

#include "gui_fixture.h"

namespace {
// Each helper sends one message straight to gInput with the other parameters zero, so a test
// scripts a key, character or wheel event in a single call and then polls.
class Input : public GuiFixture {
protected:
    void keyDown(unsigned vk) { gInput->onKeyMessage(kWmKeyDown, vk, 0); }
    void keyUp(unsigned vk) { gInput->onKeyMessage(kWmKeyUp, vk, 0); }
    void typed(unsigned c) { gInput->onKeyMessage(kWmChar, c, 0); }
    void wheel(int16_t delta) {
        // The delta goes through uint16_t before the shift so a negative value lands only in the
        // high 16 bits and does not sign-extend above them; -120 becomes 0xFF88 shifted left by
        // 16.
        gInput->onMouseMessage(kWmMouseWheel, static_cast<uintptr_t>(static_cast<uint16_t>(delta)) << 16, 0);
    }
    // popKey returning 0 ends the loop, so the queue counts as empty at the first 0 it gives back.
    std::vector<int> drainKeys() {
        std::vector<int> out;
        while (uint8_t k = gInput->popKey()) out.push_back(k);
        return out;
    }
};
}  // namespace

// Every down and up, however soon after the last, is shown by a poll of its own and in order:
// a quick click is pressed (and held) at one poll and released at the next.
TEST_F(Input, EveryPressAndReleaseBetweenTwoPollsIsShownByAPollOfItsOwn) {
    // The message loop below takes a 0 in a list as a poll to make at that point, not as a message
    // to send.
    constexpr unsigned kPoll = 0;  // a poll before the ones checked
    constexpr int L = MouseButton::Left, R = MouseButton::Right;
    // The pressedButtons, releasedButtons and previousButtons masks expected after one poll.
    struct Seen {
        int pressed, released, previous;
    };
    struct Case {
        const char* name;
        std::vector<unsigned> messages;  // before the polls checked
        std::vector<Seen> polls;
    };
    const unsigned down = kWmLButtonDown, up = kWmLButtonUp;
    // In "clicked again before its release was shown", the poll inside the list shows the first
    // press, so the checked polls begin with that click's release, then the second click's press
    // and release. In "let go and pressed again while held", the last poll shows the button held
    // (previous L) with no new press.
    const Case cases[] = {
        {"a quick click", {down, up}, {{L, 0, L}, {0, L, 0}, {0, 0, 0}}},
        {"a double click", {down, up, down, up}, {{L, 0, L}, {0, L, 0}, {L, 0, L}, {0, L, 0}, {0, 0, 0}}},
        {"clicked again before its release was shown", {down, up, kPoll, down, up}, {{0, L, 0}, {L, 0, L}, {0, L, 0}}},
        {"let go and pressed again while held", {down, kPoll, up, down}, {{0, L, 0}, {L, 0, L}, {0, 0, L}}},
        {"left and right together", {down, kWmRButtonDown, up, kWmRButtonUp}, {{L | R, 0, L | R}, {0, L | R, 0}}},
        {"a down while held, an up while up", {down, down, up, up}, {{L, 0, L}, {0, L, 0}, {0, 0, 0}}},
        {"three clicks in one frame: two are kept", {down, up, down, up, down, up},
         {{L, 0, L}, {0, L, 0}, {L, 0, L}, {0, L, 0}, {0, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the held buttons and unshown clicks of the case before, so each case starts with
        // no buttons down.
        gInput->forgetHeld();
        for (unsigned m : c.messages) {
            if (m == kPoll) pollAt(0, 0);
            else gInput->onMouseMessage(m, 0, 0);
        }
        // Each expected entry gets a poll of its own, so one poll never shows both a press and the
        // release that followed it.
        for (size_t i = 0; i < c.polls.size(); ++i) {
            pollAt(0, 0);
            EXPECT_EQ(gInput->pressedButtons, c.polls[i].pressed) << "poll " << i;
            EXPECT_EQ(gInput->releasedButtons, c.polls[i].released) << "poll " << i;
            EXPECT_EQ(gInput->previousButtons, c.polls[i].previous) << "poll " << i;
        }
    }
}

// A poll that shows a press or a release puts the mouse where its message was made, wherever
// the pointer is by then; with none to show, the mouse is the pointer. Drawing follows the
// pointer once the presses have acted.
TEST_F(Input, APollShowingAPressOrAReleasePutsTheMouseWhereItWasMade) {
    // A mouse message and the client point it was made at.
    struct Message {
        unsigned message;
        int x, y;
    };
    // The button masks and mouse position expected after one poll.
    struct Poll {
        int pressed, released, mouseX, mouseY;
    };
    struct Case {
        const char* name;
        std::vector<Message> messages;
        std::vector<Poll> polls;  // each with the pointer at (500, 400)
    };
    // P and Q are the pointer position given to every poll. No message point uses them, so a test
    // can tell a message's point from the pointer's.
    constexpr int L = MouseButton::Left, R = MouseButton::Right, P = 500, Q = 400;
    // In "two clicks in one frame", polls 0 to 3 put the mouse at (1,2), (1,2), (3,4) and (5,6),
    // and poll 4, with nothing to show, puts it at the pointer (500,400). In the three-click case
    // the third click is not shown, but the second release reports (3,3), the last release made.
    const Case cases[] = {
        {"a quick click, the pointer gone on",
         {{kWmLButtonDown, 10, 20}, {kWmLButtonUp, 12, 21}},
         {{L, 0, 10, 20}, {0, L, 12, 21}, {0, 0, P, Q}}},
        {"held and dragged off: the drag starts where it was pressed",
         {{kWmLButtonDown, 30, 40}},
         {{L, 0, 30, 40}, {0, 0, P, Q}}},
        {"two clicks in one frame, each where it was made",
         {{kWmLButtonDown, 1, 2}, {kWmLButtonUp, 1, 2}, {kWmLButtonDown, 3, 4}, {kWmLButtonUp, 5, 6}},
         {{L, 0, 1, 2}, {0, L, 1, 2}, {L, 0, 3, 4}, {0, L, 5, 6}, {0, 0, P, Q}}},
        {"three clicks in one frame: the second's release is the last one made",
         {{kWmLButtonDown, 1, 1}, {kWmLButtonUp, 1, 1}, {kWmLButtonDown, 2, 2}, {kWmLButtonUp, 2, 2},
          {kWmLButtonDown, 3, 3}, {kWmLButtonUp, 3, 3}},
         {{L, 0, 1, 1}, {0, L, 1, 1}, {L, 0, 2, 2}, {0, L, 3, 3}, {0, 0, P, Q}}},
        {"right then left in one frame: the first one made",
         {{kWmRButtonDown, 7, 8}, {kWmLButtonDown, 9, 9}},
         {{L | R, 0, 7, 8}, {0, 0, P, Q}}},
        {"outside the window while it holds the mouse",
         {{kWmLButtonDown, 5, 5}, {kWmLButtonUp, -3, -7}},
         {{L, 0, 5, 5}, {0, L, -3, -7}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gInput->forgetHeld();
        // The message's point is passed as the last parameter, built by clientPointParam, and the
        // middle parameter is zero.
        for (const Message& m : c.messages) gInput->onMouseMessage(m.message, 0, clientPointParam(m.x, m.y));
        for (size_t i = 0; i < c.polls.size(); ++i) {
            pollAt(P, Q);
            const Poll& p = c.polls[i];
            EXPECT_EQ(gInput->pressedButtons, p.pressed) << "poll " << i;
            EXPECT_EQ(gInput->releasedButtons, p.released) << "poll " << i;
            EXPECT_EQ(gInput->mouseX, p.mouseX) << "poll " << i;
            EXPECT_EQ(gInput->mouseY, p.mouseY) << "poll " << i;
            // pointerX stays at the polled pointer even when mouseX was moved to a message's
            // point.
            EXPECT_EQ(gInput->pointerX, P);
        }
        // Once the polls are done, followPointer moves the mouse back to the pointer for drawing.
        gInput->followPointer();
        EXPECT_EQ(gInput->mouseX, P);
        EXPECT_EQ(gInput->mouseY, Q);
    }
}

// The window that had the presses is gone: what it had not shown yet goes with it.
TEST_F(Input, ForgettingTheHeldButtonsDropsTheClicksNotYetShown) {
    pressLeft();
    releaseLeft();
    // The click was made but never polled, so forgetting now leaves the next poll with neither a
    // press nor a held button.
    gInput->forgetHeld();
    pollAt(0, 0);
    EXPECT_EQ(gInput->pressedButtons, 0);
    EXPECT_EQ(gInput->previousButtons, 0);
}

// Each step sends at most one message and then polls. Right goes down, stays held through an empty
// poll, is joined by Middle, and each is released at the poll after its up. A double-click message
// adds nothing.
TEST_F(Input, AHeldButtonIsPressedAtTheFirstPollAndReleasedAtThePollAfterItWentUp) {
    struct Step {
        unsigned message;  // 0: none before the poll
        int pressed, released, previous;
    };
    const Step steps[] = {
        {kWmRButtonDown, MouseButton::Right, 0, MouseButton::Right},
        {0, 0, 0, MouseButton::Right},
        {kWmMButtonDown, MouseButton::Middle, 0, MouseButton::Right | MouseButton::Middle},
        {kWmRButtonUp, 0, MouseButton::Right, MouseButton::Middle},
        {kWmMButtonUp, 0, MouseButton::Middle, 0},
        {kWmLButtonDblClk, 0, 0, 0},
        {0, 0, 0, 0},
    };
    int i = 0;
    for (const Step& s : steps) {
        // A zero message means the step only polls.
        if (s.message) gInput->onMouseMessage(s.message, 0, 0);
        pollAt(0, 0);
        EXPECT_EQ(gInput->pressedButtons, s.pressed) << "step " << i;
        EXPECT_EQ(gInput->releasedButtons, s.released) << "step " << i;
        EXPECT_EQ(gInput->previousButtons, s.previous) << "step " << i;
        // i only labels failures.
        ++i;
    }
}

TEST_F(Input, AWheelNotchIsPressedForOnePollAndReleasedAtTheNext) {
    // A negative delta gives WheelDown.
    wheel(-120);
    pollAt(0, 0);
    EXPECT_EQ(gInput->pressedButtons, MouseButton::WheelDown);
    pollAt(0, 0);
    // Having no up message, the notch is released at the very next poll.
    EXPECT_EQ(gInput->releasedButtons, MouseButton::WheelDown);
    EXPECT_EQ(gInput->pressedButtons, 0);
    wheel(120);
    // A zero delta queues no notch, so this poll shows only WheelUp.
    wheel(0);  // no direction: nothing
    pollAt(0, 0);
    EXPECT_EQ(gInput->pressedButtons, MouseButton::WheelUp);
}

TEST_F(Input, PollReadsThePointerAndKeepsTheLastPositionWhenItCannot) {
    pollAt(123, 45);
    EXPECT_EQ(gInput->mouseX, 123);
    EXPECT_EQ(gInput->mouseY, 45);
    setCursorSource(nullptr);  // the host has no pointer to read
    // With no cursor source the poll cannot read the pointer and keeps the last position, 123.
    gInput->poll();
    EXPECT_EQ(gInput->mouseX, 123);
}

TEST_F(Input, KeyDownsQueueTheirCodesAndArrowsAlsoHoldTheirBits) {
    struct Case {
        unsigned vk;
        // held is the heldKeys bit the key sets while down, or 0 if it sets none.
        int code;  // 0: none
        int held;
    };
    const Case cases[] = {
        {kVkBack, KeyCode::Backspace, 0},   {kVkReturn, KeyCode::Enter, 0},   {kVkEscape, KeyCode::Escape, 0},
        {kVkPrior, KeyCode::PageUp, 0},     {kVkNext, KeyCode::PageDown, 0},  {kVkDelete, KeyCode::Delete, 0},
        {kVkUp, KeyCode::Up, HeldKey::Up},  {kVkDown, KeyCode::Down, HeldKey::Down},
        {kVkLeft, KeyCode::Left, HeldKey::Left}, {kVkRight, KeyCode::Right, HeldKey::Right},
        {kVkShift, 0, HeldKey::Shift},      {kVkControl, 0, HeldKey::Ctrl},   {kVkSpace, 0, HeldKey::Space},
        {'A', 0, 0},
    };
    for (const Case& c : cases) {
        // Each key is checked on its own: down, one pop, the held mask, then up, which must clear
        // every held bit before the next case.
        keyDown(c.vk);
        EXPECT_EQ(gInput->popKey(), c.code) << c.vk;
        EXPECT_EQ(gInput->heldKeys, c.held) << c.vk;
        keyUp(c.vk);
        EXPECT_EQ(gInput->heldKeys, 0) << c.vk;
    }
}

TEST_F(Input, TypedCharactersAreQueuedAndCtrlLettersBecomeLowerCase) {
    // Without Ctrl held, these codes are queued unchanged and in order.
    for (unsigned c : {97u, 90u, 32u, 126u, 9u, 22u, 129u, 255u}) typed(c);  // a Z space ~ Tab Ctrl+V ...
    // These codes are dropped while Ctrl is not held.
    for (unsigned c : {8u, 13u, 27u, 127u, 128u, 1u}) typed(c);  // ignored: no Ctrl held
    EXPECT_EQ(drainKeys(), (std::vector<int>{'a', 'Z', ' ', '~', 9, 22, 129, 255}));

    keyDown(kVkControl);
    // With Ctrl held, 1 and 26 become 97 and 122 (code + 96). 9 and 22 are kept unchanged, and 0
    // and 27 are dropped.
    for (unsigned c : {1u, 26u, 9u, 22u, 0u, 27u}) typed(c);  // Ctrl+A, Ctrl+Z, Tab, Ctrl+V, then ignored
    EXPECT_EQ(drainKeys(), (std::vector<int>{97, 122, 9, 22}));
}

TEST_F(Input, TheQueueHoldsThirtyTwoCodesOldestFirst) {
    // This types 33 letters, a to z and then a to g. The count stops at 32 and the oldest is still
    // 'a', so the code that does not fit is the newest, not the oldest.
    for (int i = 0; i < 33; ++i) typed('a' + (i % 26));
    EXPECT_EQ(gInput->keyCount, 32);
    EXPECT_EQ(gInput->peekKey(), 'a');
    EXPECT_EQ(gInput->popKey(), 'a');
    EXPECT_EQ(gInput->popKey(), 'b');
    // peekKey does not remove a code. Only the two pops do, taking 32 down to 30.
    EXPECT_EQ(gInput->keyCount, 30);
    gInput->clearKeys();
    // On an empty queue, both popKey and peekKey return 0.
    EXPECT_EQ(gInput->popKey(), 0);
    EXPECT_EQ(gInput->peekKey(), 0);
}
