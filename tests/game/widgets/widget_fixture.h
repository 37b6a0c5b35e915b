// Shared set-up of the game widget tests: the GUI fixture with a small font, an interface
// resource set of placeholder trees, textures and rects, the game constants as the data
// gives them, and a record of the sounds the widgets play.
#pragma once

#include <algorithm>
#include <climits>
#include <utility>
#include <vector>

#include "../../gui/text_font_fixture.h"
#include "game/data/game_constants.h"
#include "game/data/game_data.h"
#include "game/widgets/widget_hooks.h"
#include "gui/resource_set.h"
#include "render/pixel_texture.h"

inline std::vector<int> gPlayedSounds;

class WidgetFixture : public TextFontFixture {
protected:
    static constexpr int kTreeCount = 160;
    static constexpr int kImageCount = 40;
    static constexpr int kRectCount = 320;

    WidgetFixture() {
        gGuiResources = new GuiResourceSet();
        for (int i = 0; i < kImageCount; ++i) gGuiResources->images.items.push_back(new PixelTexture());
        for (int i = 0; i < kRectCount; ++i) gGuiResources->rects.items.push_back(new Rect{float(i), 1, 30, 30});
        for (int i = 0; i < kTreeCount; ++i) {
            auto* root = new GuiElement(Rect{0, 0, 0, 0});
            root->lookupId = int16_t(i);
            gGuiResources->elementTrees.items.push_back(root);
        }
        gGameConstants = new int32_t[kGameConstantCount]();
        const std::pair<int, int32_t> constants[] = {
            {GameConstant::SendTabImage, 9},       {GameConstant::ReceiveTabImage, 8},
            {GameConstant::QueueX, 12},            {GameConstant::ColourWrap, -1},
            {GameConstant::SendPage, 684},         {GameConstant::SpriteCell, 32},
            {GameConstant::ReceivePage, 706},      {GameConstant::ReceiveQueueColumn, 6},
            {GameConstant::DirectionMask, 3},      {GameConstant::ReceiveQueueLimit, 8},
            {GameConstant::RatingPips, 10},        {GameConstant::QueuePitch, 26},
            {GameConstant::QueueStrip, 720},       {GameConstant::ReceiveCountX, 156},
            {GameConstant::SendCountX, 156},       {GameConstant::RowShift, 3},
            {GameConstant::TabRowY, 80},           {GameConstant::Two, 2},
            {GameConstant::NoDirection, INT_MIN},  {GameConstant::SwatchWidth, 16},
            {GameConstant::RatingMinusButton, 634}, {GameConstant::One, 1},
            {GameConstant::PaletteColumnWidth, 24}, {GameConstant::RatingPlusButton, 635},
            {GameConstant::UnlitPipImage, 10},     {GameConstant::AFromButton, 998},
            {GameConstant::ColumnMask, 7},         {GameConstant::BToButton, 1000},
            {GameConstant::PanelInset, 12},        {GameConstant::NibbleShift, 4},
            {GameConstant::SwatchRowY, 104},
        };
        for (const auto& [index, value] : constants) gGameConstants[index] = value;
        gPlayedSounds.clear();
        gWidgetHooks = {};
        gWidgetHooks.playSound = [](int entry) { gPlayedSounds.push_back(entry); };
    }
    ~WidgetFixture() override {
        gWidgetHooks = {};
        delete gGuiResources;  // takes its trees out of the live root first
        gGuiResources = nullptr;
        delete[] gGameConstants;
        gGameConstants = nullptr;
    }

    GuiElement* tree(int index) const { return gGuiResources->elementTrees.items[size_t(index)]; }
    Texture* image(int index) const { return gGuiResources->images.items[size_t(index)]; }
    // Puts tree index on the screen at the given rectangle.
    GuiElement* showTree(int index, const Rect& r) {
        GuiElement* root = tree(index);
        root->rect = r;
        gGuiRoot->appendChild(root);
        return root;
    }
    // A new element with a lookup id under parent.
    template <typename Element = GuiElement, typename... Args>
    Element* element(GuiElement* parent, int id, Args&&... args) {
        Element* e = add<Element>(parent, std::forward<Args>(args)...);
        e->lookupId = int16_t(id);
        return e;
    }

    void update() { gGuiRoot->update(16); }
    // Moves the pointer there and updates the tree.
    void hover(int x, int y) {
        pollAt(x, y);
        update();
    }
    // A press and release of a mouse button there, an update each.
    void click(int x, int y, bool right = false) {
        sendButtonAt(right ? kWmRButtonDown : kWmLButtonDown, x, y);
        hover(x, y);
        sendButtonAt(right ? kWmRButtonUp : kWmLButtonUp, x, y);
        hover(x, y);
    }
    int soundsOf(int entry) const { return int(std::count(gPlayedSounds.begin(), gPlayedSounds.end(), entry)); }
};
