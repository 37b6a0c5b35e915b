// The game's own widgets in their host elements, and what they take from the rest of the game.
#include "game/core/game.h"
#include "app/display_settings.h"
#include "game/core/game_globals.h"
#include "game/core/game_sound.h"
#include "game/data/game_data.h"
#include "game/draw/colour_table.h"
#include "game/draw/level_drawing.h"
#include "game/draw/object_drawing.h"
#include "game/front_end/front_end_flow.h"
#include "game/gui_names.h"
#include "game/widgets/arrow_palette_element.h"
#include "game/widgets/car_port_panel_element.h"
#include "game/widgets/car_port_tooltip_element.h"
#include "game/widgets/colour_cycler_element.h"
#include "game/widgets/edit_box_element.h"
#include "game/widgets/gauge_needle_element.h"
#include "game/widgets/hint_panel_element.h"
#include "game/widgets/level_preview_element.h"
#include "game/widgets/rating_selector_element.h"
#include "game/widgets/slider_element.h"
#include "game/widgets/spray_shop_panel_element.h"
#include "game/widgets/ticker_element.h"
#include "game/widgets/widget_hooks.h"
#include "gui/gui_globals.h"
#include "gui/resource_set.h"
#include "model/car_port.h"
#include "model/spray_shop.h"

namespace {
constexpr int kFirstSoundEntry = 400;
constexpr int kCyclerOffsetX = 36;
constexpr int kEmergencyColour = 8;
constexpr unsigned kLevelNameLength = 48;
constexpr unsigned kLevelSubtitleLength = 48;
constexpr unsigned kLevelNoteLength = 32;

const BoardArt* gWidgetArt = nullptr;  // what the widgets' drawing hooks draw from

// Subtracts kFirstSoundEntry from the archive entry to get the gSounds slot, so entry 403 plays
// slot 3; entries below 400, or at or past 400 + kGameSoundCount, play nothing rather than index
// outside gSounds.
void playSound(int archiveEntry) {
    const int slot = archiveEntry - kFirstSoundEntry;
    if (slot >= 0 && slot < kGameSoundCount) playGameSound(gSounds[slot], false);
}

// Like the other drawing hooks, this dereferences gWidgetArt without a check, so it may only run
// after installWidgetHooks has set it; the integer positions are widened to float for the board
// drawing calls.
void drawPortBody(Renderer& r, const CarPort& port, int x, int y, float depth) {
    drawCarPortBody(r, port, *gWidgetArt, static_cast<float>(x), static_cast<float>(y), depth);
}

void drawShop(Renderer& r, const SprayShop& shop, int x, int y, float depth) {
    // The overlay is drawn after the body at the same position and depth, so it lands over it.
    drawSprayShopBody(r, shop, *gWidgetArt, static_cast<float>(x), static_cast<float>(y), depth);
    drawSprayShopOverlay(r, shop, *gWidgetArt, static_cast<float>(x), static_cast<float>(y), depth);
}

void drawThumbnail(Renderer& r, const Level& level, int x, int y, int cellW, int cellH) {
    drawLevelThumbnail(r, level, *gWidgetArt, static_cast<float>(x), static_cast<float>(y), static_cast<float>(cellW),
                       static_cast<float>(cellH));
}

// A widget of the host's size, the host's last child (its first when asked).
template <class Widget, class... Args>
Widget* newWidgetIn(GuiElement* host, bool first, Args... args) {
    // The rect is in the host's own coordinates, from its origin at its full width and height, so
    // the widget covers its host exactly; the host's child list then holds the new widget.
    auto* w = new Widget(Rect{0.0f, 0.0f, host->rect.w, host->rect.h}, args...);
    if (first) host->prependChild(w);
    else host->appendChild(w);
    return w;
}
}  // namespace

// Must run before any widget draws or plays a sound, since the hooks read gWidgetArt. The
// emergency colour is a pointer into gColourTable, so a later change to entry 8 shows through to
// the widgets.
void Game::installWidgetHooks() {
    gWidgetArt = &boardArt;
    gWidgetHooks.playSound = playSound;
    gWidgetHooks.drawCarPortBody = drawPortBody;
    gWidgetHooks.drawSprayShop = drawShop;
    gWidgetHooks.drawLevelThumbnail = drawThumbnail;
    gWidgetHooks.pulse = &gPulse;
    gWidgetHooks.emergencyColour = &gColourTable[kEmergencyColour];
    gWidgetHooks.keepSettings = FrontEndFlow::keepSettings;
}

void Game::createWidgets() {
    const WidgetHosts& h = elements.widgetHosts;
    // Only the arrow palette is put before its host's other children; every other widget goes
    // after them.
    arrowPalette = newWidgetIn<ArrowPaletteElement>(h.arrowPalette, true);
    carPortPanel = newWidgetIn<CarPortPanelElement>(h.carPortPanel, false);
    sprayShopPanel = newWidgetIn<SprayShopPanelElement>(h.sprayShopPanel, false);
    hintPanel = newWidgetIn<HintPanelElement>(h.hintPanel, false);
    BitmapFont* nameFont = gGuiResources->fonts.at(GuiName::NameFont);
    EditBoxElement* boxes[3] = {
        newWidgetIn<EditBoxElement>(h.levelTextBoxes[0], false, nameFont, kLevelNameLength),
        newWidgetIn<EditBoxElement>(h.levelTextBoxes[1], false, nameFont, kLevelSubtitleLength),
        newWidgetIn<EditBoxElement>(h.levelTextBoxes[2], false, nameFont, kLevelNoteLength),
    };
    for (int i = 0; i < 3; ++i) {
        levelTextBoxes[i] = boxes[i];
        // Links the three boxes in a ring so moving between fields wraps: box 2's next is box 0,
        // since (2 + 1) % 3 is 0, and box 0's previous is box 2, since (0 + 2) % 3 is 2.
        boxes[i]->nextField = boxes[(i + 1) % 3];
        boxes[i]->previousField = boxes[(i + 2) % 3];
    }
    ratingSelector = newWidgetIn<RatingSelectorElement>(h.ratingSelector, false);
    // The ticker, like the gauge needle below, is kept only by its host's child list and gets no
    // member pointer.
    newWidgetIn<TickerElement>(h.ticker, false);
    // Slider 0 starts at the sound-effects volume and slider 1 at the music volume.
    const int volumes[2] = {gSfxVolume, gMusicVolume};
    for (int i = 0; i < 2; ++i) {
        volumeSliders[i] = newWidgetIn<SliderElement>(h.volumeSliders[i], false);
        volumeSliders[i]->value = volumes[i];
    }
    // The tooltip sits on the GUI root rather than in a host, so it is not clipped to or moved
    // with any panel.
    carPortTooltip = new CarPortTooltipElement(Rect{0.0f, 0.0f, 16.0f, 16.0f});
    gGuiRoot->appendChild(carPortTooltip);
    // The cycler copies the size and row of the second-to-last timed colour button, 36 pixels to
    // its right, joins the last button's parent, and starts hidden.
    const GuiElement* beside = elements.timedColourButtons[kTimedColourButtons - 2];
    auto* cycler = new ColourCyclerElement(
        Rect{beside->rect.x + kCyclerOffsetX, beside->rect.y, beside->rect.w, beside->rect.h});
    cycler->flags &= ~ElementFlag::Visible;
    elements.timedColourButtons[kTimedColourButtons - 1]->parent->appendChild(cycler);
    colourCycler = cycler;
    newWidgetIn<GaugeNeedleElement>(h.gaugeNeedle, false);
    bankPreview = newWidgetIn<LevelPreviewElement>(h.bankPreview, false);
    clipboardPreview = newWidgetIn<LevelPreviewElement>(h.clipboardPreview, false);
}
