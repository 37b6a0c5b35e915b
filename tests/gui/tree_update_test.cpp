// The update pass: absolute positions, press timers, the pointer-over flag and the
// hiding of presses from everything but the element holding the capture.
#include <functional>
#include <vector>

#include "gui/mouse_capture_request.h"
#include "gui_fixture.h"

namespace {
// Notes the press and release bits it saw in its last update.
class BitWatcher final : public GuiElement {
public:
    using GuiElement::GuiElement;
    // Reads the bits before the base update runs, so the values show what was visible to this
    // element alone.
    void update(int ms) override {
        sawPressed = gInput->pressedButtons;
        sawReleased = gInput->releasedButtons;
        // Releasing the capture from inside update lets a test release it while the element's own
        // bits are hidden.
        if (releaseOnUpdate) releaseMouse();
        GuiElement::update(ms);
    }
    // -1 means the element was never updated, as distinct from 0, which means it saw no bits.
    int sawPressed = -1;
    int sawReleased = -1;
    bool releaseOnUpdate = false;
};
// Logs its name when updated and then does whatever its test asks of it.
class Actor final : public GuiElement {
public:
    Actor(char name, std::vector<char>* log) : GuiElement(Rect{0, 0, 1, 1}), name(name), log(log) {}
    // The name is logged before onUpdate runs, so an element that removes itself still appears in
    // the log.
    void update(int ms) override {
        log->push_back(name);
        if (onUpdate) onUpdate();
        GuiElement::update(ms);
    }
    char name;
    std::vector<char>* log;
    std::function<void()> onUpdate;
};
}  // namespace

using TreeUpdate = GuiFixture;

// For example, in "takes itself out" a removes itself but b and c are still updated, giving "abc"
// with "bc" left. In the sibling cases b is never updated, giving "ac".
TEST_F(TreeUpdate, AnUpdateMayTakeItselfOrALaterSiblingOutOrDeleteIt) {
    struct Case {
        const char* name;
        void (*act)(Actor* self, Actor* later);
        const char* updated;
        bool deletesLater;
        const char* left;  // the root's children afterwards
    };
    const Case cases[] = {
        {"takes itself out", [](Actor* self, Actor*) { gGuiRoot->removeChild(self); }, "abc", false, "bc"},
        {"takes the next sibling out", [](Actor*, Actor* later) { gGuiRoot->removeChild(later); }, "ac", false, "ac"},
        {"takes it out and deletes it", [](Actor*, Actor* later) { gGuiRoot->removeChild(later); delete later; }, "ac", true, "ac"},
        {"deletes it in place", [](Actor*, Actor* later) { delete later; }, "ac", true, "ac"},
        {"moves it to another parent",
         [](Actor*, Actor* later) {
             gGuiRoot->removeChild(later);
             gGuiStashRoot->appendChild(later);
         },
         "ac", false, "ac"},
    };
    for (const Case& c : cases) {
        std::vector<char> log;
        // Each case gets a fresh second parent for the case that moves b away from the root.
        gGuiStashRoot = new GuiElement(Rect{});
        auto* a = add<Actor>(nullptr, 'a', &log);
        auto* b = add<Actor>(nullptr, 'b', &log);
        auto* last = add<Actor>(nullptr, 'c', &log);
        // The action runs once, on a's first update. Clearing onUpdate keeps it from running
        // again.
        a->onUpdate = [&c, a, b] {
            c.act(a, b);
            a->onUpdate = nullptr;
        };
        gGuiRoot->update(16);
        EXPECT_EQ(std::string(log.begin(), log.end()), c.updated) << c.name;
        std::string left;
        // Walks the root's child list, reading back each remaining element's name.
        for (GuiElement* e = gGuiRoot->firstChild; e; e = e->nextSibling) left += static_cast<Actor*>(e)->name;
        EXPECT_EQ(left, c.left) << c.name;
        // Only elements that are outside every tree and were not already deleted by the case are
        // freed here.
        for (Actor* e : {a, b, last})
            if (!(c.deletesLater && e == b) && !e->parent) delete e;
        delete gGuiStashRoot;
        gGuiStashRoot = nullptr;
        while (GuiElement* e = gGuiRoot->firstChild) delete e;
    }
}

TEST_F(TreeUpdate, AbsolutePositionsFlowDownTheTree) {
    // Positions add up: 3 + 10 = 13 for panel, 13 + 1.5 = 14.5 for child, and 20 + 2.5 = 22.5
    // down.
    gGuiRoot->rect.x = 3;
    GuiElement* panel = add(nullptr, Rect{10, 20, 100, 100});
    GuiElement* child = add(panel, Rect{1.5f, 2.5f, 5, 5});
    gGuiRoot->update(16);
    EXPECT_EQ(gGuiRoot->absoluteX, 3.0f);
    EXPECT_EQ(panel->absoluteX, 13.0f);
    EXPECT_EQ(child->absoluteX, 14.5f);
    EXPECT_EQ(child->absoluteY, 22.5f);
}

TEST_F(TreeUpdate, ThePressTimerCountsDownOnlyWhilePositive) {
    GuiElement* e = add(nullptr, Rect{0, 0, 1, 1});
    // 20 - 16 = 4, then 4 - 16 = -12. After that it is no longer positive, so a third update
    // leaves it at -12.
    e->pressTimer = 20;
    gGuiRoot->update(16);
    EXPECT_EQ(e->pressTimer, 4);
    gGuiRoot->update(16);
    EXPECT_EQ(e->pressTimer, -12);
    gGuiRoot->update(16);
    EXPECT_EQ(e->pressTimer, -12);
}

TEST_F(TreeUpdate, ThePointerOverAnEnabledCommandSetsTheFlagUnlessItsCommandIsExempt) {
    GuiElement* button = add(nullptr, Rect{100, 100, 50, 50});
    button->commandId = 40;
    struct Case {
        const char* name;
        int x;
        bool exempt;
        int expected;
    };
    // The button covers x 100 to 150: 120 is over it and 90 is beside it. The exempt case exempts
    // command 40, the button's own command.
    for (const Case& c : {Case{"over", 120, false, 1}, Case{"beside", 90, false, 0}, Case{"exempt", 120, true, 0}}) {
        initGuiGlobals();
        if (c.exempt) addNoHoverCommand(40);
        // Cleared before each case so that the value read afterwards comes from this update.
        gPointerOverClickable = 0;
        pollAt(c.x, 120);
        gGuiRoot->update(16);
        EXPECT_EQ(gPointerOverClickable, c.expected) << c.name;
    }
}

TEST_F(TreeUpdate, TheNoHoverSetKeepsEachIdOnce) {
    // Duplicates are dropped and first-insertion order is kept, so 5, 6, 5, 7, 6 becomes 5, 6, 7.
    for (int id : {5, 6, 5, 7, 6}) addNoHoverCommand(id);
    EXPECT_EQ(gNoHoverCommands, (std::vector<int>{5, 6, 7}));
    EXPECT_TRUE(isNoHoverCommand(7));
    EXPECT_FALSE(isNoHoverCommand(8));
    // Once freed, the set no longer reports 5.
    freeGuiGlobals();
    EXPECT_FALSE(isNoHoverCommand(5));
}

TEST_F(TreeUpdate, WithoutACaptureEveryElementSeesThePress) {
    auto* a = add<BitWatcher>(nullptr, Rect{0, 0, 1, 1});
    auto* b = add<BitWatcher>(a, Rect{0, 0, 1, 1});
    pressLeft();
    pollAt(0, 0);
    gGuiRoot->update(16);
    EXPECT_EQ(a->sawPressed, MouseButton::Left);
    EXPECT_EQ(b->sawPressed, MouseButton::Left);
}

// holder is a direct child of the root, and deepHolder is nested one level down inside panel.
TEST_F(TreeUpdate, OnlyACaptureElementDirectlyUnderTheRootSeesPressesAndReleases) {
    auto* holder = add<BitWatcher>(nullptr, Rect{0, 0, 1, 1});
    auto* other = add<BitWatcher>(nullptr, Rect{0, 0, 1, 1});
    auto* panel = add<BitWatcher>(nullptr, Rect{0, 0, 1, 1});
    auto* deepHolder = add<BitWatcher>(panel, Rect{0, 0, 1, 1});
    pressLeft();
    pollAt(0, 0);

    // captureMouse returns the element that held the capture before, which is none here. It also
    // records a capture request.
    EXPECT_EQ(holder->captureMouse(), nullptr);
    EXPECT_EQ(gCaptureRequested, 1);
    EXPECT_TRUE(gCaptureRequestedState);
    gGuiRoot->update(16);
    EXPECT_EQ(holder->sawPressed, MouseButton::Left);
    EXPECT_EQ(other->sawPressed, 0);
    EXPECT_EQ(deepHolder->sawPressed, 0);
    EXPECT_EQ(gInput->pressedButtons, MouseButton::Left);  // put back after each hidden subtree

    // Moving the capture to deepHolder returns the old holder. On the next update deepHolder sees
    // no press, because it is not directly under the root.
    EXPECT_EQ(deepHolder->captureMouse(), holder);
    gGuiRoot->update(16);
    EXPECT_EQ(holder->sawPressed, 0);
    EXPECT_EQ(deepHolder->sawPressed, 0);  // its parent's subtree was hidden
    EXPECT_EQ(gInput->previousButtons, MouseButton::Left);  // what capture holders follow
}

// The holder sits inside panel, whose subtree is hidden. It drops the capture during its own
// update.
TEST_F(TreeUpdate, ReleasingTheCaptureInsideAHiddenSubtreeConsumesTheRelease) {
    auto* panel = add<BitWatcher>(nullptr, Rect{0, 0, 1, 1});
    auto* holder = add<BitWatcher>(panel, Rect{0, 0, 1, 1});
    auto* later = add<BitWatcher>(nullptr, Rect{0, 0, 1, 1});
    pressLeft();
    pollAt(0, 0);
    holder->captureMouse();
    releaseLeft();
    pollAt(0, 0);
    // Precondition: the release is pending before the update that drops the capture.
    ASSERT_EQ(gInput->releasedButtons, MouseButton::Left);

    holder->releaseOnUpdate = true;
    gGuiRoot->update(16);
    EXPECT_EQ(gMouseCaptureElement, nullptr);
    EXPECT_FALSE(gCaptureRequestedState);
    // The later sibling never sees the release, and the global stays cleared after the pass, so
    // the hidden bits are not put back.
    EXPECT_EQ(later->sawReleased, 0);
    EXPECT_EQ(gInput->releasedButtons, 0);
}
