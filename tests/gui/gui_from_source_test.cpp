// A small interface written in the GUI source format, compiled, read by the game's own
// reader and played: a transition brings a panel in and arms its button through an action
// list, the click sends a command to the application state, and a second transition fades
// the panel out and takes it off the screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "../render/image_fixtures.h"
#include "test_temp_path.h"
#include "core/memory_stream.h"
#include "gui/resource_set.h"
#include "tools/gui_document_bytes.h"
#include "tools/gui_document_check.h"
#include "tools/gui_source_parser.h"
#include "action_fixture.h"

namespace {

constexpr const char* kPanelSource = R"(# a panel with one button
image box "box.png"
rect whole 0 0 4 4

tree plain panel 100 -100 200 100
  colour-box - 0 0 200 100 colour=#FF204060
  button ok@500 10 10 40 20 normal=box,box hover=box,box disabled=box,box disabled
    image - 0 0 40 20 image=box rect=whole

transition show_panel
  track panel
    key 0 100 -100
    key 5 100 50 easing=linear actions=arm_ok

transition hide_panel
  track panel
    key 0 100 50
    key 4 100 50 easing=linear opacity=0
    key 5 100 50 detach

actions arm_ok
  set-enabled ok on
  set-command-once ok ok_pressed

actions ok_pressed
  send-command 0x7077
  start hide_panel now
)";

constexpr int16_t kOkCommand = 0x7077;

unsigned white(int, int, int) { return 255; }

// Writes the source and its image into a folder of their own and compiles them.
std::vector<uint8_t> compilePanel() {
    const std::filesystem::path dir = std::filesystem::path(testTempPath("gui_from_source"));
    std::filesystem::create_directories(dir);
    const Bytes png = makePng(4, 4, 6, 8, white);
    std::ofstream(dir / "box.png", std::ios::binary).write(reinterpret_cast<const char*>(png.data()), long(png.size()));
    std::ofstream(dir / "panel.gui") << kPanelSource;

    GuiDocument doc;
    std::vector<std::string> errors;
    const bool compiled = parseGuiSourceFile((dir / "panel.gui").string(), {}, &doc, &errors) &&
                          checkGuiDocument(doc, &errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    return compiled ? writeGuiDocument(doc) : std::vector<uint8_t>{};
}

class GuiFromSource : public GuiFixture {
protected:
    GuiFromSource() : bytes(compilePanel()) {
        std::vector<char> data(bytes.begin(), bytes.end());
        MemoryStream stream(data.data(), 0, int(data.size()));
        loaded = set.load(stream);
        runner.state = &log;
        runner.player = &player;
    }

    // The game's frame: input, clicks, transitions, the tree.
    void frame(int ms, bool click = false) {
        if (click) pressLeft();
        pollAt(cursor.x, cursor.y);
        if (gInput->pressedButtons & MouseButton::Left) {
            const int point[2] = {gInput->mouseX, gInput->mouseY};
            gGuiRoot->dispatchClick(point, &runner);
        }
        player.advance(ms);
        gGuiRoot->update(ms);
        if (click) releaseLeft();
    }

    std::vector<uint8_t> bytes;
    GuiResourceSet set;
    bool loaded = false;
    CommandRecorder log;
    ActionRunner runner{&set};
    TransitionPlayer player{&runner};
};

}  // namespace

TEST_F(GuiFromSource, APanelComesInIsClickedAndGoes) {
    ASSERT_TRUE(loaded);
    GuiElement* panel = set.elementTrees.findElement(0);
    GuiElement* ok = set.elementTrees.findElement(500);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(panel->parent, nullptr);
    EXPECT_EQ(ok->flags & ElementFlag::Enabled, 0u);

    // In: the panel is attached at once and slides down for half a second.
    player.startNow(set.transitions.at(0));
    frame(100);
    EXPECT_EQ(panel->parent, gGuiRoot);
    EXPECT_FLOAT_EQ(panel->rect.y, -70.0f);  // a fifth of the way from -100 to 50
    cursor.x = 125;
    cursor.y = 75;  // over the button once the panel is in
    frame(100, true);
    EXPECT_TRUE(log.codes.empty());  // not armed yet
    for (int i = 0; i < 4; ++i) frame(100);
    EXPECT_FLOAT_EQ(panel->rect.y, 50.0f);
    EXPECT_NE(ok->flags & ElementFlag::Enabled, 0u);
    EXPECT_GE(ok->commandId, 0);
    EXPECT_FALSE(player.isPlaying(set.transitions.at(0)));

    gGuiRoot->draw(renderer);
    const auto boxes = renderer.callsOf("fillRectTinted");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].colours.at(0) & 0xFFFFFFu, 0x204060u);
    EXPECT_GE(boxes[0].colours.at(0) >> 24, 0xFEu);  // a key's full opacity is 255 of 256

    // The click runs the button's list: the command goes to the state, the panel fades out.
    frame(100, true);
    EXPECT_EQ(log.codes, (std::vector<int>{kOkCommand}));
    EXPECT_TRUE(player.isPlaying(set.transitions.at(1)));
    frame(100);
    EXPECT_NEAR(panel->opacity, 128, 2);  // half way from opaque to clear
    for (int i = 0; i < 4; ++i) frame(100);
    EXPECT_EQ(panel->parent, nullptr);
    EXPECT_FALSE(player.isPlaying(set.transitions.at(1)));

    frame(100, true);  // nothing is left to click
    EXPECT_EQ(log.codes.size(), 1u);
}
