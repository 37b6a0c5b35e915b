// Drawing a car-port: shadow, body with its two lamps, thumbnail, and the signals on top.
#include <algorithm>

#include "game/draw/board_art.h"
#include "game/gui_names.h"
#include "game/draw/colour_table.h"
#include "game/draw/object_drawing.h"
#include "model/board.h"
#include "model/car_port.h"
#include "render/deferred_quad.h"
#include "render/renderer.h"

namespace {
// One body cell of the car-port sheet; the cell of direction d starts at u = 64 * d.
constexpr int kBodyW = 64, kBodyH = 58;
// A faint dark grey at alpha 0x20, tinting the body's own cell into a shadow.
constexpr ArgbColour kShadowTint = 0x20202020;
// The shadow is cast 16 pixels right of the body and 16 pixels below it.
constexpr int kShadowShift = 16;
constexpr int kLampRows = 3;

// The tables below name rectangles of these declared ranges by number.
static_assert(GuiName::CarPortPartFirst == 235 && GuiName::CarPortPartLast == 242);
static_assert(GuiName::BodyLampFirst == 248 && GuiName::BodyLampLast == 251);
// These asserts fail the build when the GUI numbering moves, instead of letting the tables below
// pick wrong rectangles.
static_assert(GuiName::SignalLampFirst == 262 && GuiName::SignalLampLast == 285);

struct Offset {
    int x, y;
};

// Body lamps by direction (East, South, West, North): the send lamp takes the first place
// when cars keep left.
struct BodyLamps {
    int sendRect, receiveRect;
    Offset first, second;
};
// Indexed by direction & 3; each offset is taken from the body's top-left corner. For example,
// facing East with cars keeping left, the send lamp (rect 250) goes at (41, 18) and the receive
// lamp (rect 248) at (40, 36).
constexpr BodyLamps kBodyLamps[4] = {
    {250, 248, {41, 18}, {40, 36}},
    {251, 249, {38, 36}, {15, 36}},
    {248, 250, {11, 36}, {10, 18}},
    {249, 251, {15, 8}, {38, 8}},
};

struct LampSpot {
    int rect;
    Offset at;
};
// The three lamps of each row are listed in chase order; with cars keeping right the two rows
// trade places in drawCarPortSignals.
struct ChaseLamps {
    LampSpot receive[kLampRows], send[kLampRows];  // for cars keeping left
};
// Facing West the rows mirror those facing East, on the building at the tile's east side;
// facing North the last row ends on the tile.
constexpr ChaseLamps kChaseLamps[4] = {
    {{{267, {18, 24}}, {266, {8, 30}}, {265, {2, 33}}}, {{264, {18, 4}}, {263, {8, 10}}, {262, {1, 17}}}},
    {{{272, {12, 14}}, {270, {15, 7}}, {268, {18, 3}}}, {{273, {39, 14}}, {271, {41, 7}}, {269, {40, 3}}}},
    {{{280, {34, 4}}, {282, {44, 10}}, {284, {51, 17}}}, {{281, {34, 24}}, {283, {44, 30}}, {285, {50, 33}}}},
    {{{275, {40, 22}}, {277, {41, 36}}, {279, {39, 46}}}, {{274, {12, 22}}, {276, {15, 36}}, {278, {18, 46}}}},
};

// Where the emergency sign and the request indicator stand, by direction: on the body, so that
// a car-port at the board's edge shows them whole.
constexpr Offset kSignPoint[4] = {{4, 0}, {16, 2}, {28, 0}, {16, 24}};
// These match the sign's points except facing East or West, where the indicator stands 8 pixels
// lower.
constexpr Offset kIndicatorPoint[4] = {{4, 8}, {16, 2}, {28, 8}, {16, 24}};
// Sign and indicator are 40-pixel squares whose top-left corner lies 4 pixels up and left of their
// point.
constexpr int kSignSize = 40, kSignInset = 4;
// The sign's four frames run through 300 ms of the light timer.
constexpr float kEmergencyFrameMs = 300.0f;

// Masking with 3 keeps every table index in 0..3 whatever the stored direction.
int directionOf(const CarPort& port) { return port.direction & 3; }
float screenXOf(const CarPort& port) { return float(port.tileX * kTileUnits); }
// The body is raised by kObjectRaise above its tile's row.
float screenYOf(const CarPort& port) { return float(port.tileY * kTileScreenHeight - kObjectRaise); }

// A GUI rectangle of the sheet drawn unscaled with its top-left corner at (x, y).
void drawRectAt(Renderer& r, Texture* sheet, const Rect* s, float x, float y, ArgbColour tint) {
    // A missing sheet or rectangle simply skips the draw.
    if (!sheet || !s) return;
    r.drawSpriteTinted(sheet, tint, x, y, x + s->w, y + s->h, s->x, s->y, s->x + s->w, s->y + s->h);
}

void drawBodyCell(Renderer& r, Texture* sheet, int d, float x, float y) {
    // Draws the whole cell of direction d at its own size.
    r.drawSprite(sheet, x, y, x + kBodyW, y + kBodyH, float(kBodyW * d), 0, float(kBodyW * d + kBodyW), kBodyH);
}

// Gives entry 0, the grey, when nothing is left to send or no colours are set; otherwise the
// sequence's colour at sendIndex.
int sendLampColour(const CarPort& p) {
    return p.carsLeftToSend > 0 && p.sendColours ? sequenceElement(p.sendColours, p.sendIndex) : 0;
}
// Gives grey in the same way when nothing is awaited, otherwise the colour the port expects next.
int receiveLampColour(const CarPort& p) {
    return p.carsToReceive > 0 && p.receiveColours ? p.receiveElement() : 0;
}

// Facing East or West the body is cut in four: the parts on their own layers cover the cars
// that drive into the car-port. first is the outer part, the other three stand at X.
void drawSideBody(Renderer& r, Texture* sheet, const BoardArt& art, bool east, float x, float y) {
    // The East parts are rects 235 to 238 and the West parts 239 to 242, so the static_assert
    // above covers every one of them.
    const Rect* outer = art.rect(east ? 235 : 239);
    const Rect* top = art.rect(east ? 238 : 241);
    const Rect* middle = art.rect(east ? 236 : 240);
    const Rect* bottom = art.rect(east ? 237 : 242);
    if (!outer || !top || !middle || !bottom) return;
    // Facing West, the outer part is drawn from x + 31, in the right half of the cell.
    const float outerX = east ? x : x + 31;
    // X is truncated to whole pixels: facing East it is just right of the outer part, facing West
    // the top part's right edge meets x + 31.
    const float X = float(static_cast<int>(east ? x + outer->w : x + 31 - top->w));
    // The outer and top parts sort by the body's bottom edge, so they cover cars anywhere on the
    // tile.
    r.setDepth(kDeferredDepthBase - y - kBodyH);
    drawRectAt(r, sheet, outer, outerX, y, 0xFFFFFFFF);
    // The top part's own rectangle y serves as its vertical offset below the body's top.
    drawRectAt(r, sheet, top, X, float(static_cast<int>(y + top->y)), 0xFFFFFFFF);
    float Y = float(static_cast<int>(y));
    // The middle and bottom parts sort by their own bottom edges, so a car below them passes in
    // front.
    r.setDepth(kDeferredDepthBase - Y - middle->h);
    drawRectAt(r, sheet, middle, X, Y, 0xFFFFFFFF);
    Y = float(static_cast<int>(y + bottom->y));
    r.setDepth(kDeferredDepthBase - Y - bottom->h);
    drawRectAt(r, sheet, bottom, X, Y, 0xFFFFFFFF);
}

// Only a one-colour emergency sequence with cars still to send counts.
bool sendsEmergency(const CarPort& p) {
    return p.sendLength == 1 && p.sendColours == CarColour::Emergency && p.carsLeftToSend > 0;
}
// Unlike sending, this does not check carsToReceive, so the sign stays for as long as the request
// is set.
bool receivesEmergency(const CarPort& p) {
    return p.receiveLength == 1 && p.receiveColours == CarColour::Emergency;
}
}  // namespace

void drawCarPortShadow(Renderer& r, const CarPort& port, const BoardArt& art) {
    Texture* sheet = art.gameTextures[GameTexture::CarPortSprites];
    if (!sheet) return;
    const int d = directionOf(port);
    const float x = screenXOf(port) + kShadowShift, y = screenYOf(port) + kShadowShift;
    // The shadow uses the same body cell, darkened by the tint.
    r.drawSpriteTinted(sheet, kShadowTint, x, y, x + kBodyW, y + kBodyH, float(kBodyW * d), 0,
                       float(kBodyW * d + kBodyW), kBodyH);
}

void drawCarPortBody(Renderer& r, const CarPort& port, const BoardArt& art, float x, float y, float depth) {
    const int d = directionOf(port);
    r.setDepth(depth);
    const BodyLamps& lamps = kBodyLamps[d];
    // The two lamp places swap with the side of the road that cars keep to.
    const Offset sendAt = gDriveOnLeft ? lamps.first : lamps.second;
    const Offset receiveAt = gDriveOnLeft ? lamps.second : lamps.first;
    drawRectAt(r, art.tileSheet, art.rect(lamps.sendRect), x + sendAt.x, y + sendAt.y,
               colourWithAlpha(sendLampColour(port), 255));
    drawRectAt(r, art.tileSheet, art.rect(lamps.receiveRect), x + receiveAt.x, y + receiveAt.y,
               colourWithAlpha(receiveLampColour(port), 255));

    Texture* sheet = art.gameTextures[GameTexture::CarPortSprites];
    if (!sheet) return;
    // A depth of 998 or less draws the whole cell at that depth. A larger one lets the body sort
    // by its own edges: North by the body's bottom (58 pixels) and South by one tile's height.
    if (depth <= 998.0f) {
        drawBodyCell(r, sheet, d, x, y);
    } else if (d == Direction::North || d == Direction::South) {
        r.setDepth(kDeferredDepthBase - y - (d == Direction::North ? kBodyH : kTileScreenHeight));
        drawBodyCell(r, sheet, d, x, y);
    } else {
        // East and West bodies are cut into parts so that a car driving in passes between them.
        drawSideBody(r, sheet, art, d == Direction::East, x, y);
    }
}

void drawCarPortAtTile(Renderer& r, const CarPort& port, const BoardArt& art) {
    // kOwnLayersDepth selects the branch in which each part sorts by its own edges.
    drawCarPortBody(r, port, art, screenXOf(port), screenYOf(port), kOwnLayersDepth);
}

void drawCarPortThumbnail(Renderer& r, const CarPort& port, const BoardArt& art, float ox, float oy, float cw,
                          float ch) {
    Texture* sheet = art.gameTextures[GameTexture::CarPortSprites];
    if (!sheet) return;
    // These scale the body to the thumbnail's cell. For example, a cell half the tile's size draws
    // the body at 32 by 29.
    const float sx = cw / kTileUnits, sy = ch / kTileScreenHeight;
    // The position is truncated to whole pixels before the offset is added, so thumbnails do not
    // blur.
    const float x = ox + float(static_cast<int>(float(kTileUnits * port.tileX) * sx));
    const float y = oy + float(static_cast<int>(float(kTileScreenHeight * port.tileY - kObjectRaise) * sy));
    const int d = directionOf(port);
    r.drawSprite(sheet, x, y, x + float(static_cast<int>(kBodyW * sx)), y + float(static_cast<int>(kBodyH * sy)),
                 float(kBodyW * d), 0, float(kBodyW * d + kBodyW), kBodyH);
}

void drawCarPortSignals(Renderer& r, const CarPort& port, const BoardArt& art) {
    const int d = directionOf(port);
    const float x = screenXOf(port), y = screenYOf(port);
    // The signals sort one unit in front of the body, so they cover it.
    r.setDepth(kDeferredDepthBase - y - kBodyH - 1);

    // The receive row lights up counting up, the send row counting down: they chase apart.
    const float t = port.lightPeriodMs > 0 ? float(port.lightTimerMs) / float(port.lightPeriodMs) : 0.0f;
    const int lead = static_cast<int>(255 * std::clamp(t, 0.0f, 1.0f));
    // The follower is lit for the first three quarters of the period. For example, with a period
    // of 400, a timer of 250 gives 1000 < 1200, so 255; a timer of 320 gives 1280, so 0.
    const int follow = port.lightTimerMs * 4 < port.lightPeriodMs * 3 ? 255 : 0;
    int receiveAlpha[kLampRows] = {}, sendAlpha[kLampRows] = {};
    // For example, with lightPhase 4 receive lamp 1 fades in and lamp 2 is full. With
    // indicatorPhase 4 send lamp 1 fades in and lamp 0 is full.
    receiveAlpha[port.lightPhase % kLampRows] = lead;
    receiveAlpha[(port.lightPhase + 1) % kLampRows] = follow;
    sendAlpha[port.indicatorPhase % kLampRows] = lead;
    sendAlpha[(port.indicatorPhase + kLampRows - 1) % kLampRows] = follow;

    Texture* glows = art.image(GuiName::GlowImage);
    const ChaseLamps& rows = kChaseLamps[d];
    // The table's rows are laid out for cars keeping left; with cars keeping right they are
    // swapped.
    const LampSpot* sendRow = gDriveOnLeft ? rows.send : rows.receive;
    const LampSpot* receiveRow = gDriveOnLeft ? rows.receive : rows.send;
    // Dark lamps (alpha 0) are skipped, and a row is drawn only while its lamp colour is not grey.
    if (port.carsLeftToSend > 0 && port.sendColours)
        for (int i = 0; i < kLampRows; ++i)
            if (sendAlpha[i] > 0)
                drawRectAt(r, glows, art.rect(sendRow[i].rect), x + sendRow[i].at.x, y + sendRow[i].at.y,
                           colourWithAlpha(sendLampColour(port), sendAlpha[i]));
    if (port.carsToReceive > 0 && port.receiveColours)
        for (int i = 0; i < kLampRows; ++i)
            if (receiveAlpha[i] > 0)
                drawRectAt(r, glows, art.rect(receiveRow[i].rect), x + receiveRow[i].at.x,
                           y + receiveRow[i].at.y, colourWithAlpha(receiveLampColour(port), receiveAlpha[i]));

    Texture* overlay = art.image(GuiName::BoardOverlayImage);
    if (overlay && (sendsEmergency(port) || receivesEmergency(port))) {
        // For example, a timer of 150 ms gives 150 / 300 * 3.99999, about 1.99, so frame 1; the
        // clamp holds timers past 300 ms on frame 3.
        const int f = std::clamp(static_cast<int>(float(port.lightTimerMs) / kEmergencyFrameMs * 3.99999f), 0, 3);
        const float px = x + kSignPoint[d].x - kSignInset, py = y + kSignPoint[d].y - kSignInset;
        // Each 32-pixel frame of the overlay's row at v 224 is scaled to 40 pixels.
        r.drawSprite(overlay, px, py, px + kSignSize, py + kSignSize, float(32 * f), 224, float(32 * f + 32), 255);
    }
    Texture* indicator = art.image(GuiName::ParticleImage);
    // The indicator blinks in the first half of each second of the larger request. For example,
    // 1300 ms shows it (300 < 500) and 1700 ms hides it.
    const int request = std::max(port.receiveRequestMs, port.sendRequestMs);
    if (indicator && request > 0 && request % 1000 < 500) {
        const float px = x + kIndicatorPoint[d].x - kSignInset, py = y + kIndicatorPoint[d].y - kSignInset;
        // This is a fixed 32-pixel cell of the particle sheet, stretched to 40.
        r.drawSprite(indicator, px, py, px + kSignSize, py + kSignSize, 64, 96, 96, 128);
    }
}
