// GUI actions and action lists: reading each kind, what each does to its element, lists
// that run lists, commands for the state, and the records that fail to load.
#include <string>

#include "action_fixture.h"
#include "gui/colour_box_element.h"
#include "gui/element_actions.h"
#include "gui/image_element.h"
#include "gui/runner_actions.h"
#include "gui/text_element.h"
#include "gui/wobble_text_element.h"
#include "render/pixel_texture.h"

namespace {
class GuiActions : public ActionFixture {
protected:
    // Builds one element of each kind the element actions target, plus a panel holding a button
    // holding an icon; lookup maps ids 40 to 45 to them, so action records name elements by these
    // ids.
    GuiActions() {
        image = add<ImageElement>(nullptr, Rect{0, 0, 10, 10}, nullptr, Rect{0, 0, 1, 1});
        box = add<ColourBoxElement>(nullptr, Rect{0, 0, 10, 10}, 0xFF000000u);
        text = add<TextElement>(nullptr, Rect{0, 0, 10, 10}, nullptr, "old");
        wobble = add<WobbleTextElement>(nullptr, Rect{0, 0, 10, 10}, nullptr, "old");
        panel = add(nullptr, Rect{100, 100, 200, 100});
        button = add(panel, Rect{10, 10, 50, 20});
        icon = add(button, Rect{0, 0, 10, 10});
        // icon has no id here, so no action can name it; it is reached only through its ancestors,
        // as ClearCommands on the panel shows.
        lookup.elements = {{40, image}, {41, box}, {42, text}, {43, wobble}, {44, panel}, {45, button}};
        // sheet is the only image, so image index 0 is valid and 3 is not; rects has two entries,
        // so rect indices 0 and 1 are valid.
        lookup.images = {&sheet};
        lookup.rects = {Rect{1, 2, 3, 4}, Rect{5, 6, 7, 8}};
    }
    int16_t clickAt(int x, int y) {
        const int p[2] = {x, y};
        return gGuiRoot->dispatchClick(p, &runner);
    }

    PixelTexture sheet;
    ImageElement* image;
    ColourBoxElement* box;
    TextElement* text;
    WobbleTextElement* wobble;
    GuiElement* panel;
    GuiElement* button;
    GuiElement* icon;
};
}  // namespace

TEST_F(GuiActions, EachElementKindChangesOnlyAnElementOfItsType) {
    // SetImage, SetImageRect, SetColour, SetText on the type they name, then on another.
    GuiActionList* fitting = addList(RecordBytes()
                                         .i16(4)
                                         .i16(GuiActionKind::SetImage).i16(40).i16(0)
                                         .i16(GuiActionKind::SetImageRect).i16(40).i16(1)
                                         .i16(GuiActionKind::SetColour).i16(41).u8(0x12).u8(0x34).u8(0x56)
                                         .i16(GuiActionKind::SetText).i16(42).i16(3).text("new"));
    // The same four kinds, each aimed at an element of another type.
    GuiActionList* misfits = addList(RecordBytes()
                                         .i16(4)
                                         .i16(GuiActionKind::SetImage).i16(41).i16(0)
                                         .i16(GuiActionKind::SetImageRect).i16(42).i16(1)
                                         .i16(GuiActionKind::SetColour).i16(40).u8(1).u8(2).u8(3)
                                         .i16(GuiActionKind::SetText).i16(43).i16(3).text("new"));
    ASSERT_TRUE(fitting && misfits);
    // Lists run by index and the result is the number of actions in the list: all four run
    // although none of them has an effect.
    EXPECT_EQ(runner.runAction(1), 4);
    EXPECT_EQ(image->texture, nullptr);
    EXPECT_EQ(box->colour, 0xFF000000u);
    // A wobbling text is left alone by SetText, while the same action sets the plain text element.
    EXPECT_STREQ(wobble->text, "old");  // a wobbling text keeps its text

    EXPECT_EQ(runner.runAction(0), 4);
    EXPECT_EQ(image->texture, &sheet);
    // Rect index 1 is {5, 6, 7, 8}, so x reads 5 and h reads 8.
    EXPECT_EQ(image->sourceRect.x, 5.0f);
    EXPECT_EQ(image->sourceRect.h, 8.0f);
    // The three bytes 0x12, 0x34, 0x56 become red, green and blue under an alpha of 0xFF.
    EXPECT_EQ(box->colour, 0xFF123456u);
    EXPECT_STREQ(text->text, "new");
    // The element borrows the action's text.
    auto* setText = static_cast<SetTextAction*>(fitting->actions[3].get());
    // The same pointer: the element shows the action's own string, so that text has to live as
    // long as the action list.
    EXPECT_EQ(text->text, setText->text.c_str());
    EXPECT_FALSE(text->ownsText);
}

TEST_F(GuiActions, SetCommandOnceArmsAClickThatRunsAListOnce) {
    addList(RecordBytes().i16(1).i16(GuiActionKind::SendCommand).i16(9));  // list 0
    // SetCommandOnce gives the button command 0, which is below the first state code and so names
    // action list 0.
    addList(RecordBytes()                                                   // list 1
                .i16(2)
                .i16(GuiActionKind::SetCommandOnce).i16(45).i16(0)
                .i16(GuiActionKind::SendCommand).i16(5));
    EXPECT_EQ(runner.runAction(1), 2);
    // The state got 5 during the run, so SendCommand delivers at once.
    EXPECT_EQ(state.codes, (std::vector<int>{5}));  // before the run returned
    EXPECT_EQ(button->keepCommand, 0);
    // The panel at 100 puts the button at 110 to 160 across and the icon at 110 to 120; the icon
    // has no command, so the button's 0 fires and list 0 sends 9.
    EXPECT_EQ(clickAt(115, 115), 0);
    EXPECT_EQ(state.codes, (std::vector<int>{5, 9}));
    // With keepCommand 0 the command was cleared when it fired.
    EXPECT_EQ(clickAt(115, 115), -1);  // fired once
    EXPECT_EQ(state.codes.size(), 2u);
}

TEST_F(GuiActions, SetCommandKeepsTheCommandAndClearCommandsEmptiesTheWholePanel) {
    addList(RecordBytes().i16(1).i16(GuiActionKind::SetCommand).i16(45).i16(0x7001));
    addList(RecordBytes().i16(1).i16(GuiActionKind::ClearCommands).i16(44));
    runner.runAction(0);
    icon->commandId = 0x7002;
    icon->keepCommand = 1;
    panel->commandId = 0x7003;
    // At y 125 the point lies below the icon, which ends at 120, so the button's kept 0x7001
    // fires, and fires again.
    EXPECT_EQ(clickAt(115, 125), 0x7001);  // beside the icon
    EXPECT_EQ(clickAt(115, 125), 0x7001);
    // ClearCommands reaches panel, button and icon and resets both commandId and keepCommand on
    // each.
    runner.runAction(1);
    for (GuiElement* e : {panel, button, icon}) {
        EXPECT_EQ(e->commandId, -1);
        EXPECT_EQ(e->keepCommand, 0);
    }
    // This point is on the icon; with every command cleared nothing fires.
    EXPECT_EQ(clickAt(112, 112), -1);
    EXPECT_EQ(state.codes, (std::vector<int>{0x7001, 0x7001}));
}

TEST_F(GuiActions, SetEnabledReachesEveryDescendant) {
    addList(RecordBytes().i16(1).i16(GuiActionKind::SetEnabled).i16(44).u8(0));
    // A flag byte of 7 enables just as 1 would: any nonzero byte counts.
    addList(RecordBytes().i16(1).i16(GuiActionKind::SetEnabled).i16(44).u8(7));
    runner.runAction(0);
    for (GuiElement* e : {panel, button, icon}) EXPECT_FALSE(e->flags & ElementFlag::Enabled);
    runner.runAction(1);
    for (GuiElement* e : {panel, button, icon}) EXPECT_TRUE(e->flags & ElementFlag::Enabled);
}

TEST_F(GuiActions, AnIdThatNamesNoElementLeavesEveryElementActionHarmless) {
    RecordBytes record;
    record.i16(8)
        .i16(GuiActionKind::SetImage).i16(99).i16(0)
        .i16(GuiActionKind::SetImageRect).i16(99).i16(0)
        .i16(GuiActionKind::SetColour).i16(99).u8(1).u8(2).u8(3)
        .i16(GuiActionKind::SetText).i16(99).i16(1).text("x")
        .i16(GuiActionKind::SetCommandOnce).i16(99).i16(1)
        .i16(GuiActionKind::SetEnabled).i16(99).u8(0)
        .i16(GuiActionKind::SetCommand).i16(99).i16(1)
        .i16(GuiActionKind::ClearCommands).i16(99);
    ASSERT_NE(addList(record), nullptr);
    // All eight load and run with id 99 naming nothing, and the count still comes back as 8.
    EXPECT_EQ(runner.runAction(0), 8);
}

TEST_F(GuiActions, ListsRunListsAndAListThatRunsItselfStopsAtTheNestingLimit) {
    addList(RecordBytes().i16(2).i16(GuiActionKind::SendCommand).i16(1).i16(GuiActionKind::RunActionList).i16(1));
    addList(RecordBytes().i16(1).i16(GuiActionKind::SendCommand).i16(2));
    addList(RecordBytes().i16(2).i16(GuiActionKind::SendCommand).i16(3).i16(GuiActionKind::RunActionList).i16(2));
    // Running list 0 sends 1, runs list 1 which sends 2, and returns 2: only list 0's own actions
    // are counted.
    EXPECT_EQ(runner.runAction(0), 2);
    EXPECT_EQ(state.codes, (std::vector<int>{1, 2}));
    EXPECT_EQ(runner.runAction(7), 0);  // no such list
    state.codes.clear();
    // List 2 runs itself; each level sends 3 once, the chain stops after kMaxActionListNesting
    // levels, and the outer run still returns its own 2 actions.
    EXPECT_EQ(runner.runAction(2), 2);
    EXPECT_EQ(state.codes.size(), static_cast<size_t>(kMaxActionListNesting));
    // The nesting depth is back at zero after the stopped chain, so a fresh run works.
    EXPECT_EQ(runner.runAction(1), 1);  // the runner is usable again afterwards
}

TEST_F(GuiActions, WithoutAStateOrAPlayerCommandsAndTransitionsGoNowhere) {
    // A transition with no keys, which ends as soon as it is evaluated.
    ASSERT_NE(addTransition(RecordBytes().i16(0)), nullptr);
    addList(RecordBytes()
                .i16(2)
                .i16(GuiActionKind::SendCommand).i16(4)
                .i16(GuiActionKind::StartTransition).i16(0).u8(0));
    // With both pointers null, the command and the transition start run without effect and the
    // recorder hears nothing.
    runner.state = nullptr;
    runner.player = nullptr;
    EXPECT_EQ(runner.runAction(0), 2);
    EXPECT_TRUE(state.codes.empty());
}

TEST_F(GuiActions, StartTransitionStartsAtOnceOrOneHundredMillisecondsLater) {
    Transition* t = addTransition(RecordBytes().i16(0));
    ASSERT_NE(t, nullptr);
    addList(RecordBytes().i16(1).i16(GuiActionKind::StartTransition).i16(0).u8(0));
    addList(RecordBytes().i16(1).i16(GuiActionKind::StartTransition).i16(0).u8(1));
    addList(RecordBytes().i16(1).i16(GuiActionKind::StartTransition).i16(5).u8(0));  // no such transition
    // List 1 asks for the delayed start: the transition waits 100 ms, so at 99 ms it is still
    // pending.
    runner.runAction(1);
    player.advance(99);
    EXPECT_TRUE(player.isPlaying(t));  // still pending
    player.advance(1);
    EXPECT_FALSE(player.isPlaying(t));  // due, evaluated and, without keys, over
    // List 0's byte 0 starts it at once; one millisecond later it is evaluated and ends.
    runner.runAction(0);
    EXPECT_TRUE(player.isPlaying(t));
    player.advance(1);
    EXPECT_FALSE(player.isPlaying(t));
    // Transition 5 does not exist, yet the action still counts as run.
    EXPECT_EQ(runner.runAction(2), 1);
}

TEST_F(GuiActions, TheFactoryKnowsEveryKindAndStartsTransitionsDelayed) {
    // The known kinds are 1 to 8, 4096, 4097 and 8192; the next loop checks that the neighbours of
    // each range are refused.
    const int16_t kinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 4096, 4097, 8192};
    for (int16_t kind : kinds) {
        std::unique_ptr<GuiAction> a(createGuiAction(kind));
        ASSERT_NE(a, nullptr) << kind;
        EXPECT_EQ(a->kind(), kind);
    }
    for (int16_t kind : {0, 9, 4095, 4098, 8193, -1}) EXPECT_EQ(createGuiAction(kind), nullptr) << kind;
    std::unique_ptr<GuiAction> start(createGuiAction(GuiActionKind::StartTransition));
    // A freshly created StartTransition is delayed; in a record the byte chooses, as list 0 in the
    // previous test starts at once with byte 0.
    EXPECT_TRUE(static_cast<StartTransitionAction*>(start.get())->delayed);
}

TEST_F(GuiActions, ListRecordsLoadOrFail) {
    struct Case {
        const char* name;
        RecordBytes record;
        bool loads;
        // Actions the list holds after load, including those read before a failing one.
        size_t actions;  // held after the load
    };
    // The unknown-kind case counts two actions, reads one of kind 4096 and fails on kind 9, and
    // the short case holds one of two: a failed load keeps what it read before the fault.
    const Case cases[] = {
        {"count -1 is an empty list", RecordBytes().i16(-1), true, 0},
        {"count 0 is an empty list", RecordBytes().i16(0), true, 0},
        {"an unknown kind", RecordBytes().i16(2).i16(4096).i16(1).i16(9).i16(40), false, 1},
        {"fewer actions than counted", RecordBytes().i16(2).i16(4096).i16(1), false, 1},
        {"a field cut short", RecordBytes().i16(1).i16(GuiActionKind::SetColour).i16(41).u8(1).u8(2), false, 0},
        {"a text longer than the data", RecordBytes().i16(1).i16(GuiActionKind::SetText).i16(42).i16(5).text("abc"),
         false, 0},
        {"a negative text length", RecordBytes().i16(1).i16(GuiActionKind::SetText).i16(42).i16(-1), false, 0},
        {"a source rectangle outside the rects", RecordBytes().i16(1).i16(GuiActionKind::SetImageRect).i16(40).i16(2),
         false, 0},
        {"no count at all", RecordBytes(), false, 0},
    };
    for (const Case& c : cases) {
        // Each case reads from its own copy of the record bytes into a fresh list.
        RecordBytes record = c.record;
        MemoryStream s = record.stream();
        GuiActionList list;
        EXPECT_EQ(list.load(s, lookup), c.loads) << c.name;
        EXPECT_EQ(list.actions.size(), c.actions) << c.name;
    }
}

TEST_F(GuiActions, AnImageIndexOutsideTheImagesSetsNoImage) {
    // Index 3 lies outside the one image; unlike an out-of-range rect index, which fails the load,
    // it loads and then sets no image, clearing the one already there.
    addList(RecordBytes().i16(1).i16(GuiActionKind::SetImage).i16(40).i16(3));
    image->texture = &sheet;
    runner.runAction(0);
    EXPECT_EQ(image->texture, nullptr);
}
