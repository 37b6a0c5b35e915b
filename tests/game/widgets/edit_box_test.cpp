// The edit box as the player types, pastes, tabs and clicks: full boxes, the allowed set,
// control codes, pastes cut short and bounded by the clipboard block, the focus ring and
// the scrolled caret.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/widgets/edit_box_element.h"
#include "game/widgets/memory_clipboard.h"
#include "widget_fixture.h"

namespace {

constexpr const char* kFileNameChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz 0123456789_@.,!&()[]{};#";

class EditBox : public WidgetFixture {
protected:
    EditBox() { setClipboardSource(&clipboard); }
    ~EditBox() override {
        setClipboardSource(nullptr);
        gFocusedEditBox = nullptr;
    }
    EditBoxElement* box(unsigned maxLength, const Rect& r = Rect{100, 100, 200, 30}) {
        auto* b = add<EditBoxElement>(nullptr, r, &font, maxLength);
        update();
        return b;
    }
    // Each key takes one update, as the focused box takes one key per update.
    void type(const std::string& keys) {
        for (char c : keys) {
            gInput->pushKey(uint8_t(c));
            update();
        }
    }
    void paste(const void* bytes, size_t size) {
        clipboard.setBlock(bytes, size);
        type(std::string(1, char(KeyCode::Paste)));
    }
    int typingSounds() const { return soundsOf(kTypingSoundA) + soundsOf(kTypingSoundB); }

    MemoryClipboard clipboard;
};

TEST_F(EditBox, TypingIntoAFullBoxDoesNothingAndPlaysNoSound) {
    EditBoxElement* b = box(5);
    gFocusedEditBox = b;
    type("abcdefg");
    EXPECT_STREQ(b->text, "abcde");
    EXPECT_EQ(b->length, 5u);
    EXPECT_EQ(typingSounds(), 5);

    type(std::string(1, char(KeyCode::Right)));  // at the end: the sound, no move
    EXPECT_EQ(b->caret, 5);
    EXPECT_EQ(typingSounds(), 6);
    type(std::string(2, char(KeyCode::Left)) + char(KeyCode::Backspace) + char(KeyCode::Delete) + "x");
    EXPECT_STREQ(b->text, "abxe");  // c went back, d forward
    EXPECT_EQ(b->caret, 3);
}

TEST_F(EditBox, AllowedSetFiltersTypedAndPastedText) {
    EditBoxElement* b = box(20);
    b->allowedChars = kFileNameChars;
    gFocusedEditBox = b;
    type("a/b:c");
    paste("d/e:f", 6);
    EXPECT_STREQ(b->text, "abcdef");
}

TEST_F(EditBox, ControlCodesNeverReachTheText) {
    EditBoxElement* b = box(20);  // no allowed set, as the level names have
    gFocusedEditBox = b;
    const char typed[] = {'a', char(KeyCode::Up), char(KeyCode::Down), char(KeyCode::PageUp), char(KeyCode::PageDown),
                          char(KeyCode::Escape), 127, 'b'};
    type(std::string(typed, sizeof typed));
    EXPECT_STREQ(b->text, "ab");

    // A clipboard block of control bytes with no terminator anywhere in it.
    const char block[] = {'c', 1, 7, 'd', '\t', 27, '\n', 'e'};
    paste(block, sizeof block);
    EXPECT_STREQ(b->text, "abcde");
    EXPECT_EQ(b->length, std::strlen(b->text));
}

TEST_F(EditBox, PasteStopsAtTheMaximumAndAtTheTextsEnd) {
    EditBoxElement* b = box(8);
    gFocusedEditBox = b;
    type("ab");
    paste("cdefghijkl", 10);
    EXPECT_STREQ(b->text, "abcdefgh");
    EXPECT_EQ(typingSounds(), 3);

    b->setValue("");
    paste("xy\0zw", 5);
    EXPECT_STREQ(b->text, "xy");

    clipboard.empty();
    type(std::string(1, char(KeyCode::Paste)));
    EXPECT_STREQ(b->text, "xy");
}

TEST_F(EditBox, TabRingMovesTheFocusAndABoxWithoutLinksKeepsIt) {
    EditBoxElement* name = box(48, Rect{100, 100, 200, 30});
    EditBoxElement* subtitle = box(48, Rect{100, 140, 200, 30});
    EditBoxElement* note = box(32, Rect{100, 180, 200, 30});
    name->nextField = subtitle, subtitle->nextField = note, note->nextField = name;
    name->previousField = note, subtitle->previousField = name, note->previousField = subtitle;
    EditBoxElement* alone = box(10, Rect{100, 220, 200, 30});

    gFocusedEditBox = name;
    type("\t");
    EXPECT_EQ(gFocusedEditBox, subtitle);
    type("\t\t");
    EXPECT_EQ(gFocusedEditBox, name);
    gInput->heldKeys = HeldKey::Shift;
    type("\t");
    EXPECT_EQ(gFocusedEditBox, note);
    gFocusedEditBox = alone;
    type("\t");
    EXPECT_EQ(gFocusedEditBox, alone);
}

TEST_F(EditBox, ClickFocusesAndPutsTheCaretAtTheEndsOfACentredText) {
    EditBoxElement* b = box(20);
    b->setValue("abc");  // 30 wide, centred in 200: from x 185 to 215
    gInput->pushKey('z');
    click(290, 110);
    EXPECT_EQ(gFocusedEditBox, b);
    EXPECT_EQ(b->caret, 3);
    EXPECT_EQ(gInput->keyCount, 0);  // keys typed before the click are dropped
    click(105, 110);
    EXPECT_EQ(b->caret, 0);
    EXPECT_EQ(soundsOf(kClickSound), 2);
}

TEST_F(EditBox, CaretPastTheRightMarginShiftsTheTextToKeepItEightPixelsInside) {
    EditBoxElement* b = box(48, Rect{100, 100, 100, 30});
    b->setValue("abcdefghijklmnopqrst");  // 200 wide: the caret at its end falls far right
    gFocusedEditBox = b;
    b->blinkTimerMs = 500;
    renderer.clearCalls();
    gGuiRoot->draw(renderer);
    const auto caret = renderer.callsOf("fillRect");
    ASSERT_EQ(caret.size(), 3u);
    EXPECT_GT(caret[0].args[0], 200);
    EXPECT_EQ(caret[0].args[0] + caret[0].translation.x, 192);  // the right edge less 8
    EXPECT_EQ(renderer.translation.x, 0);    // and back
    EXPECT_EQ(b->clipRect->x, 0);
}

TEST_F(EditBox, SetTextKeepsTheFirstCharactersAndSetValueMovesTheCaretToTheEnd) {
    EditBoxElement* b = box(4);
    b->setText("abcdefgh", false);
    EXPECT_STREQ(b->text, "abcd");
    EXPECT_EQ(b->caret, 0);
    b->setValue("xy");
    EXPECT_EQ(b->caret, 2);
    b->setText("", true);
    EXPECT_EQ(b->caret, 0);
    auto* copy = static_cast<EditBoxElement*>(b->clone());
    EXPECT_STREQ(copy->text, "");
    EXPECT_EQ(copy->maxLength, 4u);
    delete copy;
}

}  // namespace
