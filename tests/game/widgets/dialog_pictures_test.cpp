// The editor's dialogs, the ticker and the gauge drawn with their widgets by the OpenGL
// renderer on an offscreen Mesa context, from the built interface. The frames are kept as
// art/widgets-<name>.png of the build for a look.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../gui/gui_fixture.h"
#include "built_interface.h"
#include "game/gui_names.h"
#include "game/widgets/arrow_palette_element.h"
#include "game/widgets/car_port_panel_element.h"
#include "game/widgets/edit_box_element.h"
#include "game/widgets/gauge_needle_element.h"
#include "game/widgets/hint_panel_element.h"
#include "game/widgets/rating_selector_element.h"
#include "game/widgets/spray_shop_panel_element.h"
#include "game/widgets/ticker_element.h"
#include "game/widgets/widget_helpers.h"
#include "model/board.h"
#include "model/level.h"
#include "render/opengl/gl_api.h"
#include "render/opengl/host/osmesa_context.h"
#include "render/opengl/opengl_renderer.h"
#include "tests/support/gl_frame.h"

namespace {
// One size is used for the renderer, the offscreen context, the read-back and the written image.
constexpr int kWidth = 640, kHeight = 480;

std::vector<uint32_t> readFrame() { return readGlFrame(kWidth, kHeight); }

void keepFrame(const std::string& name, const std::vector<uint32_t>& rgba) {
    writeRgbaPng(std::string(CORVANEL_ART_DIR) + "/widgets-" + name + ".png", kWidth, kHeight, rgba);
}

class DialogPictures : public GuiFixture {
protected:
    // The renderer is built in the initialiser list on its own offscreen context; the device is
    // created before the holders and textures that the drawing uses.
    DialogPictures() : renderer(kWidth, kHeight, std::make_unique<OsMesaContext>(kWidth, kHeight)) {
        gBlendModeState = 0;
        EXPECT_TRUE(renderer.createDevice());
        holders = std::make_unique<BuiltInterfaceHolders>();
        allocateBoard();
        // The car sheets by car colour, as the game loads them (yellow's sheet comes first).
        constexpr int kCarSheets[] = {14, 15, 16, 13, 17, 18, 19, 20, 32};
        // Fills nine texture slots from the table, in the order given there.
        for (int i = 0; i < 9; ++i) gGameTextures[i] = guiImage(kCarSheets[i]);
        gTileSheet = guiImage(24);
    }
    // Tears down in reverse: it clears the texture globals, frees the board, drops the holders and
    // only then releases the device.
    ~DialogPictures() override {
        for (Texture*& t : gGameTextures) t = nullptr;
        gTileSheet = nullptr;
        freeBoard();
        holders.reset();
        renderer.releaseDevice();
    }
    GuiElement* show(int tree) {
        GuiElement* root = findGuiElement(tree);
        gGuiRoot->appendChild(root);
        return root;
    }
    template <class Widget>
    Widget* widgetIn(GuiElement* host) {
        auto* w = new Widget(Rect{0, 0, host->rect.w, host->rect.h});
        host->appendChild(w);
        return w;
    }
    // Draws the live tree and keeps the frame; it must show more than its background.
    void picture(const std::string& name) {
        // Updating first brings the layout up to date before anything is drawn.
        gGuiRoot->update(16);
        renderer.beginFrame(nullptr, 0xFF203040, kClearColour | kClearDepth);
        renderer.clearFrame(nullptr, 0xFF203040, kClearColour | kClearDepth);
        renderer.resetViewport();
        renderer.resetState(kWidth, kHeight);
        gGuiRoot->draw(renderer);
        // The frame is read back before endFrame so it holds this tree's drawing.
        const std::vector<uint32_t> frame = readFrame();
        EXPECT_TRUE(renderer.endFrame());
        keepFrame(name, frame);
        std::set<uint32_t> colours(frame.begin(), frame.end());
        // A frame with only the clear colour has a single colour, so more than 16 distinct values
        // shows that the widgets really drew.
        EXPECT_GT(colours.size(), 16u) << name;
        while (gGuiRoot->firstChild) gGuiRoot->removeChild(gGuiRoot->firstChild);
    }

    OpenGLRenderer renderer;
    std::unique_ptr<BuiltInterfaceHolders> holders;
};

TEST_F(DialogPictures, EveryDialogDrawsWithItsWidget) {
    Level level;
    level.arrowCount = 3;
    ArrowPiece arrows[3];
    // Gives the three pieces directions 0, 1 and 2 and colour sets 1, 3 and 5.
    for (int i = 0; i < 3; ++i) {
        arrows[i].direction = uint8_t(i);
        arrows[i].colourSet = 2 * i + 1;
        level.arrows[i] = &arrows[i];
    }
    auto* palette = new ArrowPaletteElement(Rect{0, 0, 368, 152});
    // Prepended, so the palette comes before the host's own children.
    findGuiElement(GuiName::ArrowPaletteHost)->prependChild(palette);
    palette->loadFromLevel(level);
    palette->selection = 1;
    palette->colourRow = 3;
    show(GuiName::ArrowPaletteDialog);
    // Sets a pointer position before the picture is taken.
    pollAt(300, 170);
    picture("arrow-palette");
    // The level's pointers and count are cleared before the level and the local pieces go out of
    // scope.
    for (int i = 0; i < 3; ++i) level.arrows[i] = nullptr;
    level.arrowCount = 0;

    CarPort port;
    port.sendColours = 0x421, port.sendLength = 3;
    port.receiveColours = 0x73, port.receiveLength = 2;
    widgetIn<CarPortPanelElement>(show(GuiName::CarPortDialog))->open(&port);
    picture("car-port");

    SprayShop shop;
    shop.direction = 0;
    shop.sides[0] = {{0, 0}, 1, 4};
    widgetIn<SprayShopPanelElement>(show(GuiName::SprayShopDialog))->open(&shop);
    picture("spray-shop");

    widgetIn<HintPanelElement>(show(GuiName::HintDialog))->setHint(5, 2, 3);
    picture("hint");

    GuiElement* properties = show(GuiName::LevelPropertiesDialog);
    const int boxes[3] = {GuiName::LevelNameBoxHost, GuiName::LevelSubtitleBoxHost, GuiName::LevelNoteBoxHost};
    const char* texts[3] = {"Rush Hour Roundabout", "Three ways in, one way out", "by the editor"};
    for (int i = 0; i < 3; ++i) {
        GuiElement* host = findGuiElement(boxes[i]);
        // Each box fills its host, uses the third font and takes at most 48 characters.
        auto* box = new EditBoxElement(Rect{0, 0, host->rect.w, host->rect.h}, gGuiResources->fonts.at(2), 48);
        box->setValue(texts[i]);
        host->appendChild(box);
    }
    widgetIn<RatingSelectorElement>(findGuiElement(GuiName::RatingSelectorHost))->setRating(6);
    (void)properties;
    picture("level-properties");

    widgetIn<TickerElement>(findGuiElement(GuiName::TickerHost))->restart();
    show(GuiName::TickerPanel);
    // Sixty 16 ms updates advance the ticker by about 960 ms before the gauge is added and drawn.
    for (int i = 0; i < 60; ++i) gGuiRoot->update(16);
    auto* gauge = widgetIn<GaugeNeedleElement>(show(GuiName::GaugePanel));
    gauge->value = 0.4f;
    picture("ticker-and-gauge");
}

}  // namespace
