// The car-port panel: its pages, palettes, queue strip and steppers, and its drawing.
#include "game/widgets/car_port_panel_element.h"

#include <cmath>
#include <cstdio>

#include "game/data/game_data.h"
#include "game/widgets/colour_queue.h"
#include "game/widgets/widget_helpers.h"
#include "game/widgets/widget_hooks.h"
#include "game/widgets/widget_types.h"
#include "gui/button_element.h"
#include "gui/input_state.h"
#include "gui/pointer_state.h"
#include "gui/resource_set.h"
#include "model/board.h"
#include "render/bitmap_font.h"
#include "render/renderer.h"

namespace GC = GameConstant;

namespace {
// GUI element numbers of the stepper buttons, page tabs and palettes that the constructor looks
// up.
constexpr int kReceiveCountUp = 708, kReceiveCountDown = 710;
constexpr int kIntervalUp = 680, kIntervalDown = 682;
constexpr int kSendCountUp = 686, kSendCountDown = 688;
constexpr int kReceiveTab = 666, kSendTab = 661;
constexpr int kReceivePalette = 712, kSendPalette = 690;
// GUI image numbers for a page tab drawn as the open page or as the closed one.
constexpr int kActiveTabImage = 9, kInactiveTabImage = 8;
constexpr int kMinReceiveCount = 1, kMaxReceiveCount = 32;
constexpr int kMinSendCount = 0, kMaxSendCount = 255;  // the most a level stores in its one byte
// The send interval moves in half-second steps between 0 and 8000 ms.
constexpr int kIntervalStepMs = 500, kMaxIntervalMs = 8000;
constexpr int kTextFont = 0;

void setShown(GuiElement* e, bool shown) {
    if (shown) e->flags |= ElementFlag::Visible;
    else e->flags &= ~ElementFlag::Visible;
}
}  // namespace

// Binds the panel to GUI elements looked up by number. Any of them may be missing, and the tabs
// are null unless they are ButtonElements; bound() checks all of these.
CarPortPanelElement::CarPortPanelElement(const Rect& r) : GuiElement(r) {
    receiveCountDown = findGuiElement(kReceiveCountDown);
    receiveCountUp = findGuiElement(kReceiveCountUp);
    intervalDown = findGuiElement(kIntervalDown);
    intervalUp = findGuiElement(kIntervalUp);
    sendCountDown = findGuiElement(kSendCountDown);
    sendCountUp = findGuiElement(kSendCountUp);
    receivePanel = findGuiElement(gameConstant(GC::ReceivePage));
    sendPanel = findGuiElement(gameConstant(GC::SendPage));
    receiveTab = dynamic_cast<ButtonElement*>(findGuiElement(kReceiveTab));
    sendTab = dynamic_cast<ButtonElement*>(findGuiElement(kSendTab));
    receivePalette = findGuiElement(kReceivePalette);
    sendPalette = findGuiElement(kSendPalette);
    queueStrip = findGuiElement(gameConstant(GC::QueueStrip));
    // Never hit itself: the elements it binds are hit instead, and a click on a palette
    // hits the palette, not its colours.
    flags &= ~(ElementFlag::Visible | ElementFlag::Enabled);
    // The palettes' colour children stop taking hits, so clickPalette works out the colour from
    // the mouse x instead.
    if (receivePalette) disableDescendants(receivePalette);
    if (sendPalette) disableDescendants(sendPalette);
}

int CarPortPanelElement::typeCode() const { return GameElementType::CarPortPanel; }

GuiElement* CarPortPanelElement::clone() const { return new CarPortPanelElement(rect); }

// True only when all 13 bound pointers are non-null. open, update and draw do nothing past this
// check without it.
bool CarPortPanelElement::bound() const {
    const GuiElement* all[] = {receiveCountDown, receiveCountUp, intervalDown, intervalUp, sendCountDown,
                               sendCountUp,      receivePanel,   sendPanel,    receiveTab, sendTab,
                               receivePalette,   sendPalette,    queueStrip};
    for (const GuiElement* e : all)
        if (!e) return false;
    return true;
}

// Edits a copy of the port while carPort keeps the original. The copy is taken even when the panel
// is unbound. The panel always opens on the send page.
void CarPortPanelElement::open(CarPort* port) {
    carPort = port;
    edited.copyFrom(*port);
    if (!bound()) return;
    setShown(receivePanel, false);
    setShown(sendPanel, true);
    sendTab->normal.replacement = guiImage(gameConstant(GC::SendTabImage));
    receiveTab->normal.replacement = guiImage(kInactiveTabImage);
}

// The page shown decides which queue clicks remove from and which numbers are drawn.
bool CarPortPanelElement::editingReceive() const { return receivePanel->flags & ElementFlag::Visible; }

// ---- update

void CarPortPanelElement::update(int ms) {
    GuiElement::update(ms);
    if (!bound() || !(gInput->pressedButtons & MouseButton::Left)) return;
    // Hit tests start from the parent because the panel itself is neither visible nor enabled.
    GuiElement* hit = elementUnderMouse(parent);
    if (!hit) return;
    // Any hit under the parent consumes the press, even one that matches nothing below.
    takeLeftPress();
    // isWithin also counts a click on the tab's children as a click on the tab.
    if (hit->isWithin(receiveTab)) {
        playClickSound();
        receiveTab->normal.replacement = guiImage(kActiveTabImage);
        sendTab->normal.replacement = guiImage(kInactiveTabImage);
        setShown(sendPanel, false);
        setShown(receivePanel, true);
    } else if (hit->isWithin(sendTab)) {
        playClickSound();
        sendTab->normal.replacement = guiImage(kActiveTabImage);
        receiveTab->normal.replacement = guiImage(gameConstant(GC::ReceiveTabImage));
        setShown(sendPanel, true);
        setShown(receivePanel, false);
    } else if (hit == receivePalette) {
        clickPalette(receivePalette, true);
    } else if (hit == sendPalette) {
        clickPalette(sendPalette, false);
    } else if (!clickStepper(hit) && hit == queueStrip) {
        clickQueue();
    }
}

// The column is the floored offset of the mouse from the palette's left edge divided by the column
// width. For example, 75 px with 20-px columns gives column 3. gPaletteColourOrder maps the column
// to a colour, which is appended to the open page's queue up to that queue's limit.
void CarPortPanelElement::clickPalette(GuiElement* palette, bool receive) {
    playClickSound();
    const float columnWidth = float(gameConstant(GC::PaletteColumnWidth));
    const int column = static_cast<int>(std::floor((float(gInput->mouseX) - palette->absoluteX) / columnWidth));
    if (column < 0 || column >= kPaletteColumns) return;  // a palette wider than its colours
    const int colour = gPaletteColourOrder[column];
    if (receive) appendQueueColour(edited.receiveColours, edited.receiveLength, gameConstant(GC::ReceiveQueueLimit), colour);
    else appendQueueColour(edited.sendColours, edited.sendLength, kMaxQueueLength, colour);
}

// Matches the hit against each stepper's image child. The clamps are: receive count 1..32, send
// count 0..255, and send interval 0..8000 ms in 500-ms steps. For example, 7500 goes up to 8000
// and then stays there.
bool CarPortPanelElement::clickStepper(const GuiElement* hit) {
    const GuiElement* steppers[] = {receiveCountUp, receiveCountDown, sendCountUp,
                                    sendCountDown,  intervalUp,       intervalDown};
    int which = -1;
    for (int i = 0; i < 6; ++i)
        if (hit == steppers[i]->firstChild) which = i;
    if (which < 0) return false;
    playClickSound();
    CarPort& p = edited;
    switch (which) {
    case 0: if (p.receiveCount < kMaxReceiveCount) ++p.receiveCount; break;
    case 1: if (p.receiveCount > kMinReceiveCount) --p.receiveCount; break;
    case 2: if (p.sendCount < kMaxSendCount) ++p.sendCount; break;
    case 3: if (p.sendCount > kMinSendCount) --p.sendCount; break;
    case 4: if (p.sendInterval < kMaxIntervalMs) p.sendInterval = int16_t(p.sendInterval + kIntervalStepMs); break;
    case 5: if (p.sendInterval > 0) p.sendInterval = int16_t(p.sendInterval - kIntervalStepMs); break;
    }
    return true;
}

// Floors rather than truncates. With a pitch of 24, an offset of 50 gives position 2, and an
// offset of -3 gives -1 instead of 0.
int CarPortPanelElement::queuePositionUnderMouse(int inset) const {
    const float offset = float(gInput->mouseX) - float(inset) - queueStrip->absoluteX;
    // Floored, so that a click left of the first car is no position at all.
    return static_cast<int>(std::floor(offset / float(gameConstant(GC::QueuePitch))));
}

// Removes the car clicked in the open page's queue; clicks past the last car do nothing.
void CarPortPanelElement::clickQueue() {
    const int k = queuePositionUnderMouse(gameConstant(GC::PanelInset));
    if (editingReceive()) {
        if (k < 0 || k >= edited.receiveLength) return;
        playClickSound();
        removeQueueColour(edited.receiveColours, edited.receiveLength, k);
    } else {
        if (k < 0 || k >= edited.sendLength) return;
        playClickSound();
        // The send queue is drawn last colour first.
        removeQueueColour(edited.sendColours, edited.sendLength, edited.sendLength - 1 - k);
    }
}

// ---- drawing

void CarPortPanelElement::draw(Renderer& r) {
    // Nothing is drawn until every bound element exists.
    if (!bound()) return;
    const int ax = static_cast<int>(absoluteX), ay = static_cast<int>(absoluteY);
    drawTiles(r);
    if (gWidgetHooks.drawCarPortBody) {
        // Drawn facing east, whatever way the port faces on the board.
        const uint8_t direction = edited.direction;
        // The direction is zeroed only for the hook call and then restored, so the edited port
        // keeps its real direction.
        edited.direction = 0;
        gWidgetHooks.drawCarPortBody(r, edited, static_cast<int>(absoluteX + 12),
                                     static_cast<int>(float(gameConstant(GC::Two)) + absoluteY), 0.1f);
        edited.direction = direction;
    }
    drawQueues(r);
    drawTexts(r, ax, ay);

    // The pointer shows as clickable over either palette, and over the queue strip only where a
    // car is drawn.
    GuiElement* hit = elementUnderMouse(parent);
    if (hit == receivePalette || hit == sendPalette) {
        gPointerOverClickable = 1;
    } else if (hit == queueStrip) {
        const int k = queuePositionUnderMouse(12);
        if (k >= 0 && k < (editingReceive() ? edited.receiveLength : edited.sendLength)) gPointerOverClickable = 1;
    }
}

// Draws the port's tile first, then three more 64-by-48 tiles to its right from the tile sheet.
void CarPortPanelElement::drawTiles(Renderer& r) {
    const float x0 = float(static_cast<int>(float(gameConstant(GC::PanelInset)) + absoluteX));
    const float y0 = float(static_cast<int>(float(gameConstant(GC::PanelInset)) + absoluteY));
    const float portRow = float(gameConstant(GC::RowShift) * kTileScreenHeight);
    r.drawSprite(gTileSheet, x0, y0, x0 + 64, y0 + 48, 0, portRow, 64, 192);
    for (int i = 1; i <= 3; ++i) {
        const float v = i == 3 ? float(gameConstant(GC::Zero)) : 0.0f;
        r.drawSprite(gTileSheet, x0 + 64.0f * i, y0, x0 + 64.0f * (i + 1), y0 + 48, 64, v, 128, v + 48);
    }
}

// Draws the send queue last colour first and the receive queue in order, on rows 18 pixels apart.
// Which row is upper depends on the drive side.
void CarPortPanelElement::drawQueues(Renderer& r) {
    const float pitch = float(gameConstant(GC::QueuePitch));
    const int x = static_cast<int>(float(gameConstant(GC::QueueX)) + absoluteX);
    int y = static_cast<int>(absoluteY + 4) + (isDriveOnLeft() ? 0 : 18);
    const bool receive = editingReceive();

    // The queue being edited is drawn solid, the other one ghosted.
    r.setGhostMode(receive);
    for (int i = 0; i < edited.sendLength; ++i) {
        Texture* sheet = gGameTextures[queueColour(edited.sendColours, edited.sendLength - 1 - i)];
        r.drawSprite(sheet, float(x) + pitch * i, float(y), float(x) + pitch * i + 32, float(y + 32), 64, 0, 96, 32);
    }
    y += isDriveOnLeft() ? 18 : -18;
    r.setGhostMode(!receive);
    const float column = float(32 * gameConstant(GC::ReceiveQueueColumn));
    for (int i = 0; i < edited.receiveLength; ++i) {
        Texture* sheet = gGameTextures[queueColour(edited.receiveColours, i)];
        r.drawSprite(sheet, float(x) + pitch * i, float(y), float(x) + pitch * i + 32, float(y + 32), column, 0, 224, 32);
    }
    r.setGhostMode(false);
}

// The receive page shows the receive count. The send page shows the interval in seconds and the
// send count; for example, 2500 ms prints as "2.5".
void CarPortPanelElement::drawTexts(Renderer& r, int ax, int ay) {
    BitmapFont* font = gGuiResources ? gGuiResources->fonts.at(kTextFont) : nullptr;
    if (!font) return;
    // snprintf truncates to this 32-byte buffer, so no number can overrun it.
    char text[32];
    if (editingReceive()) {
        std::snprintf(text, sizeof text, "%d", edited.receiveCount);
        font->drawText(&r, text, float(gameConstant(GC::ReceiveCountX) + ax), float(ay + 158));
    } else {
        std::snprintf(text, sizeof text, "%.5g", edited.sendInterval * 0.001);
        font->drawText(&r, text, float(ax + 156), float(ay + 150));
        std::snprintf(text, sizeof text, "%d", edited.sendCount);
        font->drawText(&r, text, float(gameConstant(GC::SendCountX) + ax), float(ay + 188));
    }
}
