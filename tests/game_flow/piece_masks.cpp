#include "piece_masks.h"

#include <algorithm>

#include "game/draw/object_drawing.h"
#include "model/board.h"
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
    std::vector<bool> on(size_t(area.w) * area.h, false);
    for (const Drawing& draw : drawings) {
        const std::vector<uint32_t> black = drawnOver(gl, width, height, area, 0xFF000000, draw);
        const std::vector<uint32_t> white = drawnOver(gl, width, height, area, 0xFFFFFFFF, draw);
        for (size_t i = 0; i < on.size(); ++i) {
            int seeThrough = 255;
            for (int c = 0; c < 3; ++c)
                seeThrough = std::min(seeThrough, int((white[i] >> (8 * c)) & 0xFF) - int((black[i] >> (8 * c)) & 0xFF));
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
