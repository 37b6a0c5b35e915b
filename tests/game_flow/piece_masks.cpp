#include "piece_masks.h"

#include <algorithm>

#include "game/draw/board_overlays.h"
#include "game/draw/level_drawing.h"
#include "game/draw/object_drawing.h"
#include "model/board.h"
#include "model/level.h"
#include "model/scenery_catalogue.h"
#include "render/deferred_quad.h"
#include "render/opengl/gl_api.h"
#include "render/render_types.h"

namespace {
constexpr int kMostSeeThrough = 191;  // of 255: a piece covering less of a pixel leaves it out
constexpr float kBoardDepth = 1000.0f;  // where the game draws the board's objects from
constexpr int kAnchorX = 256, kAnchorY = 200;  // the piece's tile corner on the canvas
constexpr CanvasArea kAround{kAnchorX - 96, kAnchorY - 96, 256, 256};

std::vector<uint32_t> readArea(int height, const CanvasArea& a) {
    std::vector<uint32_t> bottomUp(size_t(a.w) * a.h), rows(bottomUp.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(a.x, height - a.y - a.h, a.w, a.h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    for (int y = 0; y < a.h; ++y)
        std::copy_n(&bottomUp[size_t(a.h - 1 - y) * a.w], a.w, &rows[size_t(y) * a.w]);
    return rows;
}

constexpr int kSameColour = 8;  // of 255 a channel: a pixel the drawing left as it was

std::vector<uint32_t> drawnOver(OpenGLRenderer& gl, int width, int height, const CanvasArea& area, ArgbColour clear,
                                const Drawing& draw) {
    gl.beginFrame(nullptr, clear, kClearColour | kClearDepth);
    gl.clearFrame(nullptr, clear, kClearColour | kClearDepth);
    gl.resetViewport();
    gl.resetState(width, height);
    gl.setDepthMode(kDepthCompareLessEqual);
    draw(gl);
    std::vector<uint32_t> pixels = readArea(height, area);
    gl.endFrame();
    return pixels;
}

// The car-port in each state its lamps pass through: each row lit in turn and, where it
// shows the emergency sign, each of the sign's frames.
std::vector<CarPort> lampStates(const CarPort& port) {
    const bool emergency = (port.sendColours == CarColour::Emergency && port.sendLength == 1) ||
                           (port.receiveColours == CarColour::Emergency && port.receiveLength == 1);
    std::vector<CarPort> states;
    for (int phase = 0; phase < 3; ++phase)
        for (int timer = emergency ? 0 : 240; timer <= 240; timer += 80) {
            CarPort s = port;
            s.lightPeriodMs = 240;
            s.lightTimerMs = timer;
            s.lightPhase = s.indicatorPhase = uint8_t(phase);
            states.push_back(s);
        }
    return states;
}

// The car-port with what it shows in plain colours: the lamps' colours leave their pixels as
// they are, so one drawing serves every colour it sends and takes.
CarPort plainColoured(const CarPort& port) {
    CarPort p = port;
    const bool sends = p.carsLeftToSend > 0 && p.sendColours, takes = p.carsToReceive > 0 && p.receiveColours;
    const bool sendsEmergency = p.sendLength == 1 && p.sendColours == CarColour::Emergency;
    const bool takesEmergency = p.receiveLength == 1 && p.receiveColours == CarColour::Emergency;
    p.sendColours = sendsEmergency ? CarColour::Emergency : sends ? CarColour::Red : 0;
    p.sendLength = sendsEmergency || sends ? 1 : 0;
    p.sendIndex = 0;
    p.carsLeftToSend = sends ? 1 : 0;
    p.receiveColours = takesEmergency ? CarColour::Emergency : takes ? CarColour::Blue : 0;
    p.receiveLength = takesEmergency || takes ? 1 : 0;
    p.receiveIndex = 0;
    p.carsToReceive = takes ? 1 : 0;
    return p;
}

// The car-port as its mask shows it: in the timed mode, where any car-port may be asked to
// send or take any colour, with both lamp rows, the emergency sign and the request indicator.
CarPort shownCarPort(const CarPort& port, bool timed) {
    CarPort shown = plainColoured(port);
    if (timed) {
        shown.sendColours = CarColour::Red;
        shown.sendLength = 1;
        shown.sendIndex = 0;
        shown.carsLeftToSend = 1;
        shown.receiveColours = CarColour::Emergency;
        shown.receiveLength = 1;
        shown.receiveIndex = 0;
        shown.carsToReceive = 1;
        shown.receiveRequestMs = 1;  // the indicator's lit half second
    }
    return shown;
}

int channelGap(uint32_t a, uint32_t b) {
    int gap = 0;
    for (int c = 0; c < 3; ++c) gap = std::max(gap, std::abs(int((a >> (8 * c)) & 0xFF) - int((b >> (8 * c)) & 0xFF)));
    return gap;
}

// A level's decorations and pieces in the order of the game's level pass: the ground
// decorations and the overhead pieces, the bodies, the upper decorations sorted with them,
// then the signals and signs.
void drawLevelPieces(Renderer& r, const Level& level, const BoardArt& art) {
    SceneryFrameLists lists;
    const bool deferred = r.deferQuads;
    r.setDepthWrite(false);
    r.deferQuads = true;
    drawLevelScenery(r, level, art, lists);
    r.setDepthWrite(true);
    r.deferQuads = deferred;
    drawLevelObjects(r, level, art);
    r.deferQuads = true;
    drawLevelUpperScenery(r, art, lists);
    r.deferQuads = deferred;
    r.flushDeferredQuads();
    drawObjectOverlays(r, level, art);
}

void addDecoration(Level& level, int type, SceneryPoint point) {
    auto* group = new SceneryGroup;
    group->type = uint16_t(type);
    group->grow();
    group->points[group->count++] = point;
    level.sceneryGroups[level.sceneryGroupCount++] = group;
}

std::string keyOf(const CarPort& p) {
    return std::to_string(p.direction) + " " + std::to_string(p.sendColours) + " " + std::to_string(p.receiveColours) +
           " " + std::to_string(p.receiveRequestMs > 0);
}
std::string keyOf(const SprayShop& s) {
    std::string key = std::to_string(s.direction);
    for (const SpraySide& side : s.sides) key += " " + std::to_string(side.fromColour) + ">" + std::to_string(side.toColour);
    return key;
}
}  // namespace

std::vector<bool> drawnPixels(OpenGLRenderer& gl, int width, int height, const CanvasArea& area,
                              const std::vector<Drawing>& drawings) {
    const size_t n = size_t(area.w) * area.h;
    std::vector<bool> on(n, false);
    for (const Drawing& draw : drawings) {
        const std::vector<uint32_t> black = drawnOver(gl, width, height, area, 0xFF000000, draw);
        const std::vector<uint32_t> white = drawnOver(gl, width, height, area, 0xFFFFFFFF, draw);
        // Plain loops over the words: the test builds unoptimised, and a frame is 300,000 pixels.
        const uint32_t *overBlack = black.data(), *overWhite = white.data();
        for (size_t i = 0; i < n; ++i) {
            const uint32_t b = overBlack[i], w = overWhite[i];
            if (b == 0xFF000000 && w == 0xFFFFFFFF) continue;  // untouched
            int seeThrough = 255;
            for (int shift = 0; shift < 24; shift += 8) {
                const int gap = int(w >> shift & 0xFF) - int(b >> shift & 0xFF);
                if (gap < seeThrough) seeThrough = gap;
            }
            if (seeThrough <= kMostSeeThrough) on[i] = true;
        }
    }
    return on;
}

PieceMask PieceMasks::maskOf(const std::vector<Drawing>& states) {
    drawingCount += int(states.size());
    const std::vector<bool> on = drawnPixels(gl, width, height, kAround, states);
    PieceMask mask;
    for (int y = 0; y < kAround.h; ++y)
        for (int x = 0; x < kAround.w; ++x)
            if (on[size_t(y) * kAround.w + x]) mask.push_back({kAround.x + x - kAnchorX, kAround.y + y - kAnchorY});
    return mask;
}

namespace {
// A piece's body, then what is drawn over it, with its tile's corner moved to the anchor.
template <typename Body, typename Over>
void drawAtAnchor(Renderer& r, int tileX, int tileY, Body body, Over over) {
    const float dx = float(kAnchorX - tileX * kTileUnits), dy = float(kAnchorY - tileY * kTileScreenHeight);
    r.translate(dx, dy);
    r.setDepth(kBoardDepth);
    body();
    r.flushDeferredQuads();
    over();
    r.translate(-dx, -dy);
}
}  // namespace

const PieceMask& PieceMasks::carPort(const CarPort& port, bool timed) {
    const CarPort shown = shownCarPort(port, timed);
    const std::string key = keyOf(shown);
    const auto found = carPorts.find(key);
    if (found != carPorts.end()) return found->second;
    std::vector<Drawing> states;
    for (const CarPort& s : lampStates(shown))
        states.push_back([this, s](Renderer& r) {
            drawAtAnchor(r, s.tileX, s.tileY, [&] { drawCarPortAtTile(r, s, art); }, [&] { drawCarPortSignals(r, s, art); });
        });
    return carPorts[key] = maskOf(states);
}

const PieceMask& PieceMasks::sprayShop(const SprayShop& given) {
    SprayShop shop = given;  // its signs and lamps in one colour: which of them show is what counts
    for (SpraySide& side : shop.sides) {
        if (side.fromColour) side.fromColour = CarColour::Red;
        if (side.toColour) side.toColour = CarColour::Red;
    }
    const std::string key = keyOf(shop);
    const auto found = sprayShops.find(key);
    if (found != sprayShops.end()) return found->second;
    std::vector<Drawing> states;
    // Idle, each side's two signs cross-fade: the first shown whole, then the second.
    for (const int timer : {0, kSprayAnimationMs / 2}) {
        SprayShop s = shop;
        s.animationTimerMs = timer;
        s.sprayTimerMs[0] = s.sprayTimerMs[1] = 0;
        states.push_back([this, s](Renderer& r) {
            drawAtAnchor(r, s.tileX, s.tileY, [&] { drawSprayShopBodyAtTile(r, s, art); },
                         [&] { drawSprayShopOverlayAtTile(r, s, art); });
        });
    }
    return sprayShops[key] = maskOf(states);
}

const PieceMask& PieceMasks::decoration(int type, int x) {
    const bool mirrored = x < 0 && gSceneryTypes[type].flipAllowed;
    const std::string key = std::to_string(type) + (mirrored ? " mirrored" : "");
    const auto found = decorations.find(key);
    if (found != decorations.end()) return found->second;
    const SceneryPoint point{int16_t(mirrored ? -kAnchorX : kAnchorX), int16_t(kAnchorY)};
    return decorations[key] = maskOf({[this, type, point](Renderer& r) {
               Level alone;
               addDecoration(alone, type, point);
               drawLevelPieces(r, alone, art);
           }});
}

bool PieceMasks::meet(const PieceMask& piece, int tileX, int tileY, const PieceMask& decoration, SceneryPoint point) {
    std::vector<bool>& on = covers[&piece];
    if (on.empty()) {
        on.assign(size_t(kAround.w) * kAround.h, false);
        for (const PixelOffset& o : piece) on[size_t(o.dy + kAnchorY - kAround.y) * kAround.w + o.dx + kAnchorX - kAround.x] = true;
    }
    for (const PixelOffset& o : decoration) {
        const int x = std::abs(point.x) + o.dx - tileX * kTileUnits + kAnchorX - kAround.x;
        const int y = point.y + o.dy - tileY * kTileScreenHeight + kAnchorY - kAround.y;
        if (x >= 0 && y >= 0 && x < kAround.w && y < kAround.h && on[size_t(y) * kAround.w + x]) return true;
    }
    return false;
}

int PieceMasks::hiddenPixels(const CarPort& port, bool timed, int type, SceneryPoint point) {
    const CarPort shown = lampStates(shownCarPort(port, timed)).front();
    Level alone, together;
    alone.carPorts[alone.carPortCount++] = new CarPort(shown);
    together.carPorts[together.carPortCount++] = new CarPort(shown);
    addDecoration(together, type, point);
    return hiddenPixels("car-port " + keyOf(shown), type, point, alone, together, port.tileX, port.tileY);
}

int PieceMasks::hiddenPixels(const SprayShop& shop, int type, SceneryPoint point) {
    Level alone, together;
    alone.sprayShops[alone.sprayShopCount++] = new SprayShop(shop);
    together.sprayShops[together.sprayShopCount++] = new SprayShop(shop);
    addDecoration(together, type, point);
    return hiddenPixels("spray-shop " + keyOf(shop), type, point, alone, together, shop.tileX, shop.tileY);
}

std::vector<uint32_t> PieceMasks::drawn(const Level& level, int tileX, int tileY, ArgbColour clear, const Drawing& then) {
    ++drawingCount;
    return drawnOver(gl, width, height, kAround, clear, [&](Renderer& r) {
        const float dx = float(kAnchorX - tileX * kTileUnits), dy = float(kAnchorY - tileY * kTileScreenHeight);
        r.translate(dx, dy);
        drawLevelPieces(r, level, art);
        r.translate(-dx, -dy);
        if (then) then(r);
    });
}

// The piece alone is drawn once, over black and over white: where the two agree it is opaque.
const PieceMasks::Alone& PieceMasks::aloneOf(const std::string& key, Level& piece, int tileX, int tileY) {
    auto found = alone.find(key);
    if (found == alone.end()) {
        Alone a{drawn(piece, tileX, tileY, 0xFF000000), {}};
        const std::vector<uint32_t> white = drawn(piece, tileX, tileY, 0xFFFFFFFF);
        for (size_t i = 0; i < white.size(); ++i)
            if (channelGap(a.overBlack[i], white[i]) <= kSameColour) a.opaque.push_back(i);
        found = alone.emplace(key, std::move(a)).first;
    }
    return found->second;
}

// The piece and the decoration together are drawn once for each place of the decoration about
// the piece's tile.
int PieceMasks::hiddenPixels(const std::string& key, int type, SceneryPoint point, Level& piece, Level& together,
                             int tileX, int tileY) {
    const std::string pair = key + " " + std::to_string(type) + " " + std::to_string(point.x < 0) + " " +
                             std::to_string(std::abs(point.x) - tileX * kTileUnits) + " " +
                             std::to_string(point.y - tileY * kTileScreenHeight);
    if (const auto known = hidden.find(pair); known != hidden.end()) return known->second;
    const Alone& a = aloneOf(key, piece, tileX, tileY);
    const std::vector<uint32_t> both = drawn(together, tileX, tileY, 0xFF000000);
    int n = 0;
    for (const size_t i : a.opaque) n += channelGap(a.overBlack[i], both[i]) > kSameColour;
    return hidden[pair] = n;
}

PieceMask PieceMasks::beneathUpperDecorations(const CarPort& port, bool timed) {
    const CarPort shown = lampStates(shownCarPort(port, timed)).front();
    Level alone;
    alone.carPorts[alone.carPortCount++] = new CarPort(shown);
    return beneathUpperDecorations("car-port " + keyOf(shown), alone, port.tileX, port.tileY);
}

PieceMask PieceMasks::beneathUpperDecorations(const SprayShop& shop) {
    Level alone;
    alone.sprayShops[alone.sprayShopCount++] = new SprayShop(shop);
    return beneathUpperDecorations("spray-shop " + keyOf(shop), alone, shop.tileX, shop.tileY);
}

// The piece's opaque pixels that a sheet laid at the farthest depth an upper decoration takes
// (its bottom edge at the board's top) changes.
PieceMask PieceMasks::beneathUpperDecorations(const std::string& key, Level& piece, int tileX, int tileY) {
    const Alone& a = aloneOf(key, piece, tileX, tileY);
    const std::vector<uint32_t> sheeted = drawn(piece, tileX, tileY, 0xFF000000, [](Renderer& r) {
        r.setDepth(kDeferredDepthBase);
        r.fillRectTinted(0xFF00FF00, float(kAround.x), float(kAround.y), float(kAround.w), float(kAround.h));
    });
    PieceMask mask;
    for (const size_t i : a.opaque)
        if (channelGap(a.overBlack[i], sheeted[i]) > kSameColour)
            mask.push_back({kAround.x + int(i % kAround.w) - kAnchorX, kAround.y + int(i / kAround.w) - kAnchorY});
    return mask;
}
