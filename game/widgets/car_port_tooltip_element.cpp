// The car-port tooltip: when it shows, where it stands, its fade and its rows of cars.
#include "game/widgets/car_port_tooltip_element.h"

#include <algorithm>

#include "game/data/game_data.h"
#include "game/widgets/widget_helpers.h"
#include "game/widgets/widget_types.h"
#include "gui/gui_globals.h"
#include "gui/input_state.h"
#include "model/board.h"
#include "model/car_port.h"
#include "render/renderer.h"

namespace {
// Elements that allow the tooltip: two tutorial bubbles while attached, the board panel while enabled.
constexpr int kAllowingBubbleA = 129, kAllowingBubbleB = 130, kBoardPanel = 15;
constexpr ArgbColour kFrameColour = 0xFF000000, kInnerColour = 0xFFEBC46F;
constexpr int kCar = 32;
constexpr int kFadeStep = 8, kFullFade = 127;
constexpr int kBoardRight = 512, kBoardBottom = 442;  // the playfield, and 10 below it

enum Frame { North = 0, East = 64, South = 128, West = 192 };

// The rows of each port direction in table order: which sequence, which way the cars
// run, and which frame they show.
struct RowLayout {
    int row;
    Frame frame;
};
struct DirectionLayout {
    bool columns;   // the cars stand in columns (south and north ports)
    bool reversed;  // the cars run from the far end (west and north ports)
    RowLayout first, second;
};
constexpr DirectionLayout kLayouts[4] = {
    {false, false, {TooltipRow::Send, East}, {TooltipRow::Receive, West}},    // east
    {true, false, {TooltipRow::Receive, North}, {TooltipRow::Send, South}},   // south
    {false, true, {TooltipRow::Receive, East}, {TooltipRow::Send, West}},     // west
    {true, true, {TooltipRow::Send, North}, {TooltipRow::Receive, South}},    // north
};

// The car-port's picture on the screen: its tile, with the body standing 9 pixels higher.
constexpr int kBodyRise = 9, kBodyHeight = 58, kGap = 2;

bool fits(int x, int y, int w, int h) { return x >= 0 && y >= 0 && x + w <= kBoardRight && y + h <= kBoardBottom; }

bool mixedSequence(ColourSequence s, int length) {
    for (int i = 1; i < length; ++i)
        if (sequenceElement(s, i) != sequenceElement(s, 0)) return true;
    return false;
}
}  // namespace

CarPortTooltipElement::CarPortTooltipElement(const Rect& r) : ColourBoxElement(r, kFrameColour) {
    innerBox = new ColourBoxElement(Rect{1, 1, r.w - 2, r.h - 2}, kInnerColour);
    appendChild(innerBox);
    flags &= ~ElementFlag::Visible;
}

int CarPortTooltipElement::typeCode() const { return GameElementType::CarPortTooltip; }

GuiElement* CarPortTooltipElement::clone() const { return new CarPortTooltipElement(rect); }

bool CarPortTooltipElement::allowed() const {
    const GuiElement* a = findGuiElement(kAllowingBubbleA);
    const GuiElement* b = findGuiElement(kAllowingBubbleB);
    const GuiElement* board = findGuiElement(kBoardPanel);
    return (a && a->parent) || (b && b->parent) || (board && (board->flags & ElementFlag::Enabled));
}

bool CarPortTooltipElement::portOnBoard() const {
    // Compared by address only: a port of a level that is gone is never read.
    if (!carPort || !gObjectGrid) return false;
    for (int i = 0; i < kTileCount; ++i)
        if (gObjectGrid[i] == carPort) return true;
    return false;
}

void CarPortTooltipElement::setFade(int f) {
    fade = f;
    // Opaque at the full fade, as its cars are: a see-through box reads poorly over the board.
    const ArgbColour alpha = ArgbColour(std::min(255, 2 * fade)) << 24;
    colour = (colour & 0x00FFFFFF) | alpha;
    innerBox->colour = (innerBox->colour & 0x00FFFFFF) | alpha;
}

// Beside the car-port, where neither the port nor the pointer over it hides it: a row of cars
// goes above or below the port, a column to its left or right, whichever first fits the board.
Rect CarPortTooltipElement::placeBeside(const CarPort& port, bool columns, int w, int h) {
    const int left = gBoardOffsetX + port.tileX * kTileUnits, top = gBoardOffsetY + port.tileY * kTileScreenHeight - kBodyRise;
    const int right = left + kTileUnits, bottom = top + kBodyHeight;
    const int cx = left + kTileUnits / 2 - w / 2, cy = top + kBodyHeight / 2 - h / 2;
    const int above[2] = {cx, top - kGap - h}, below[2] = {cx, bottom + kGap};
    const int before[2] = {left - kGap - w, cy}, after[2] = {right + kGap, cy};
    const int* order[4] = {above, below, before, after};
    if (columns) {
        order[0] = before, order[1] = after, order[2] = above, order[3] = below;
    }
    for (const int* p : order) {
        const int x = columns ? p[0] : std::clamp(p[0], 0, kBoardRight - w);
        const int y = columns ? std::clamp(p[1], 0, kBoardBottom - h) : p[1];
        if (fits(x, y, w, h)) return Rect{float(x), float(y), float(w), float(h)};
    }
    // Larger than the room on every side: kept on the board.
    const int x = std::clamp(cx, 0, std::max(0, kBoardRight - w)), y = std::clamp(cy, 0, std::max(0, kBoardBottom - h));
    return Rect{float(x), float(y), float(w), float(h)};
}

void CarPortTooltipElement::showFor(CarPort* port) {
    if (!port) {
        showing = false;
        return;
    }
    if (port == carPort) {
        const GuiElement* board = findGuiElement(kBoardPanel);
        if (!showing && board && (board->flags & ElementFlag::Enabled)) showing = true;
        return;
    }
    if (!allowed()) return;

    // Drawn after everything else on the screen.
    detachElement(this);
    if (gGuiRoot) gGuiRoot->appendChild(this);
    carPort = port;
    setFade(0);
    showing = true;
    flags |= ElementFlag::Visible;
    rows = 0;

    int n = 0, rowCount = 0;
    if (port->sendLength >= 2 && mixedSequence(port->sendColours, port->sendLength)) {
        rows |= TooltipRow::Send;
        n = port->sendLength;
        rowCount = 1;
    }
    if (port->receiveLength >= 2 && mixedSequence(port->receiveColours, port->receiveLength)) {
        rows |= TooltipRow::Receive;
        ++rowCount;
        n = std::max(n, int(port->receiveLength));
    }
    if (rowCount == 0) {
        carPort = nullptr;
        showing = false;
        return;
    }

    const int direction = port->direction & 3;
    const bool columns = kLayouts[direction].columns;
    const int w = (columns ? rowCount : n) * kCar + 2, h = (columns ? n : rowCount) * kCar + 2;
    rect = placeBeside(*port, columns, w, h);
    innerBox->rect.w = float(w - 2);
    innerBox->rect.h = float(h - 2);
}

void CarPortTooltipElement::update(int ms) {
    ColourBoxElement::update(ms);
    if (carPort && !portOnBoard()) {
        // The level it stood in has gone.
        carPort = nullptr;
        showing = false;
    }
    if (showing) {
        setFade(std::min(fade + kFadeStep, kFullFade));
        if (!allowed()) showing = false;
        else followMouse();
    }
    if (!showing && fade > 0) {
        fade -= kFadeStep;
        if (fade <= 0) {
            flags &= ~ElementFlag::Visible;
            fade = 0;
            carPort = nullptr;
        }
    }
    setFade(fade);
}

void CarPortTooltipElement::followMouse() {
    const int column = (gInput->mouseX - gBoardOffsetX) / kTileUnits;
    const int row = (gInput->mouseY - gBoardOffsetY) / kTileScreenHeight;
    if (column < 0 || column >= kBoardColumns || row < 0 || row >= kBoardRows || !gObjectGrid) return;
    const LevelObjectHeader* object = gObjectGrid[row * kBoardColumns + column];
    if (!object || (object->kind == ObjectKind::CarPort && object != carPort)) showing = false;
}

void CarPortTooltipElement::draw(Renderer& r) {
    ColourBoxElement::draw(r);
    if (!carPort || !(flags & ElementFlag::Visible) || !portOnBoard()) return;
    const DirectionLayout& layout = kLayouts[carPort->direction & 3];
    int present[2], count = 0;
    for (const RowLayout* row : {&layout.first, &layout.second})
        if (rows & row->row) present[count++] = int(row == &layout.second);
    for (int slot = 0; slot < count; ++slot) drawRow(r, present[slot], slot, count);
}

void CarPortTooltipElement::drawRow(Renderer& r, int which, int slot, int slots) const {
    const DirectionLayout& layout = kLayouts[carPort->direction & 3];
    const RowLayout& row = which == 0 ? layout.first : layout.second;
    const int X = static_cast<int>(absoluteX + 1), Y = static_cast<int>(absoluteY + 1);
    const int W = static_cast<int>(innerBox->rect.w), H = static_cast<int>(innerBox->rect.h);

    // Keeping left, the first row is on top (or the left column); keeping right, it is
    // the lower one (or the right column) when both are shown.
    const int across = isDriveOnLeft() ? kCar * slot : (slots == 2 ? kCar : 0) - kCar * slot;
    const bool send = row.row == TooltipRow::Send;
    const int n = send ? carPort->sendLength : carPort->receiveLength;
    const ArgbColour tint = (ArgbColour(2 * fade) << 24) | 0x00FFFFFF;
    for (int i = 0; i < n; ++i) {
        const int colour = send ? sequenceElement(carPort->sendColours, n - 1 - i)
                                : sequenceElement(carPort->receiveColours, i);
        const int along = layout.reversed ? (layout.columns ? H : W) - kCar - kCar * i : kCar * i;
        const int x = layout.columns ? X + across : X + along;
        const int y = layout.columns ? Y + along : Y + across;
        const float u = float(row.frame);
        r.drawSpriteTinted(gGameTextures[colour], tint, float(x), float(y), float(x + kCar), float(y + kCar), u, 0,
                           u + kCar, kCar);
    }
}
