// The puzzle and editor screens of the interface drawn by the OpenGL renderer offscreen: the
// HUD with the level-complete popup and the bank's completion bubble, the test-run popups and
// the editor's HUD. The frames are kept as art/play-<name>.png of the build for a look.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../gui/gui_fixture.h"
#include "game/gui_names.h"
#include "game/widgets/widget_helpers.h"
#include "gui/text_element.h"
#include "render/opengl/host/osmesa_context.h"
#include "render/opengl/opengl_renderer.h"
#include "tests/support/gl_frame.h"
#include "widgets/built_interface.h"

namespace {
// The OSMesa context, the renderer, the pixel read-back and the written PNG all use these
// dimensions.
constexpr int kWidth = 640, kHeight = 480;

class PlayPictures : public GuiFixture {
protected:
    // The blend state global is zeroed before the device is created, so each picture starts from
    // the same blend state whatever ran earlier. The context is handed to the renderer as a
    // unique_ptr.
    PlayPictures() : renderer(kWidth, kHeight, std::make_unique<OsMesaContext>(kWidth, kHeight)) {
        gBlendModeState = 0;
        EXPECT_TRUE(renderer.createDevice());
        holders = std::make_unique<BuiltInterfaceHolders>();
    }
    // The holders are released before the device, the reverse of construction, while the GL device
    // still exists.
    ~PlayPictures() override {
        holders.reset();
        renderer.releaseDevice();
    }
    // Each number is looked up with findGuiElement, made visible and enabled through its whole
    // subtree, and appended under the GUI root in the order given.
    void show(std::initializer_list<int> trees) {
        for (int tree : trees) {
            GuiElement* root = findGuiElement(tree);
            root->flags |= ElementFlag::Visible | ElementFlag::Enabled;
            root->setEnabledRecursive(true);
            gGuiRoot->appendChild(root);
        }
    }
    // One 16 ms GUI update, then a clear to a fixed colour, the draw, and a pixel read-back taken
    // before endFrame. More than 16 distinct colours is a rough sign that more than a flat clear
    // was drawn. Every root is detached afterwards, so the next picture starts from an empty root.
    void picture(const std::string& name) {
        gGuiRoot->update(16);
        renderer.beginFrame(nullptr, 0xFF203040, kClearColour | kClearDepth);
        renderer.clearFrame(nullptr, 0xFF203040, kClearColour | kClearDepth);
        renderer.resetViewport();
        renderer.resetState(kWidth, kHeight);
        gGuiRoot->draw(renderer);
        const std::vector<uint32_t> frame = readGlFrame(kWidth, kHeight);
        EXPECT_TRUE(renderer.endFrame());
        writeRgbaPng(std::string(CORVANEL_ART_DIR) + "/play-" + name + ".png", kWidth, kHeight, frame);
        std::set<uint32_t> colours(frame.begin(), frame.end());
        EXPECT_GT(colours.size(), 16u) << name;
        while (gGuiRoot->firstChild) gGuiRoot->removeChild(gGuiRoot->firstChild);
    }

    OpenGLRenderer renderer;
    std::unique_ptr<BuiltInterfaceHolders> holders;
};
}  // namespace

TEST_F(PlayPictures, ThePuzzleAndEditorScreensDraw) {
    // The bubble's name and text must be TextElements. They get sample words so the bubble draws
    // with text in it.
    auto* name = dynamic_cast<TextElement*>(findGuiElement(GuiName::BankCompletedName));
    auto* text = dynamic_cast<TextElement*>(findGuiElement(GuiName::BankCompletedText));
    ASSERT_TRUE(name && text);
    name->setText("Maple Street", true);
    text->setText("Now it starts getting a little harder...", true);
    // Element 103 is moved to y 280 for this picture only and set back to 130 right after it.
    findGuiElement(GuiName::BankCompletedBubble)->rect.y = 40;
    findGuiElement(103)->rect.y = 280;
    show({6, 4, 5, 33, 34, 49, 8, 48, 21, 45, 14, GuiName::BankCompletedBubble, 103});
    picture("bank-completed");
    findGuiElement(103)->rect.y = 130;

    // The two editor pictures show the same trees except the last, 106 or 108. Each show starts
    // fresh because picture emptied the root.
    show({6, 16, 7, 109, 110, 36, 37, 14, 106});
    picture("editor-test-failed");
    show({6, 16, 7, 109, 110, 36, 37, 14, 108});
    picture("editor-test-passed");
}
