// The drifting node's paths, travel and drawing.
#include "game/effects/drifting_shape_node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/crt_random.h"
#include "game/effects/shape_library.h"

namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * kPi;
// The area a node travels in; leaving it starts a new path.
constexpr float kHalfWidth = 500, kHalfHeight = 400;
// Entry points on the edges, just outside the 640 x 480 screen (the left one a little farther).
constexpr float kLeftEntry = -488, kRightEntry = 448, kTopEntry = -368, kBottomEntry = 368;

bool inArea(float x, float y) { return x >= -kHalfWidth && x <= kHalfWidth && y >= -kHalfHeight && y <= kHalfHeight; }

// How many updates of seconds from (x, y) at (vx, vy) surely stay in the area. An update moves
// a node by at most |v| seconds along each axis (the factor f is at most 1), give or take the
// rounding of the sums, far below the margin.
int quietSteps(float x, float y, float vx, float vy, float seconds) {
    const double stepX = std::fabs(double{vx} * seconds) + 1e-3, stepY = std::fabs(double{vy} * seconds) + 1e-3;
    const double roomX = kHalfWidth - std::fabs(double{x}), roomY = kHalfHeight - std::fabs(double{y});
    const double quiet = std::min(roomX / stepX, roomY / stepY) - 1;
    return quiet >= 1 ? static_cast<int>(std::min(quiet, double{BackdropNode::kQuietForever})) : 0;
}
}  // namespace

DriftingShapeNode::DriftingShapeNode(Shape* shape, ArgbColour a, ArgbColour b, const DriftParameters& p)
    : parameters(p), flags(p.flags), spin(p.initialSpin), shape(retainShape(shape)) {
    float colourPeriods[3];
    colourPeriods[0] = 10 + 10 * randomFloat(1);
    colourPeriods[1] = 10 + 10 * randomFloat(1);
    colourPeriods[2] = 10 * (1 + randomFloat(1));
    colour.initColours(a, b, colourPeriods);
    const float from[3] = {-p.xSway, -p.ySway, 0}, to[3] = {p.xSway, p.ySway, 1};
    float motionPeriods[3];
    for (float& period : motionPeriods) period = 10 + 20 * randomFloat(1);
    motion.init(from, to, motionPeriods);
    // Start somewhere along a path rather than at an edge.
    do {
        respawn();
        const float r = randomFloat(1);
        x += 150 * r * vx;
        y += 150 * r * vy;
    } while (!inArea(x, y));
}

DriftingShapeNode::~DriftingShapeNode() { releaseShape(shape); }

void DriftingShapeNode::respawn() {
    const int raw = crtRand();
    heading = parameters.headingMin + randomFloat(1) * (parameters.headingMax - parameters.headingMin);
    if ((flags & DriftFlag::HalfReversed) && (raw & 0x1000)) {
        heading += kPi;
        flags |= DriftFlag::Reversed;
    } else {
        flags &= ~DriftFlag::Reversed;
    }
    if (heading < 0) heading += kTwoPi;
    if (heading > kTwoPi) heading -= kTwoPi;
    const float b = parameters.yBand;
    auto bandY = [b] {
        const float r = randomFloat(1);
        return b < 0 ? r * (b + 608) - 304 : (608 - b) * r + b - 304;
    };
    if (heading > kPi / 4 && heading < 3 * kPi / 4) {
        x = kLeftEntry, y = bandY();
    } else if (heading > 3 * kPi / 4 && heading < 5 * kPi / 4) {
        y = kBottomEntry, x = 768 * randomFloat(1) - 384;
    } else if (heading > 5 * kPi / 4 && heading < 7 * kPi / 4) {
        x = kRightEntry, y = bandY();
    } else {
        y = kTopEntry, x = 768 * randomFloat(1) - 384;
    }
    const float speed = parameters.speedMin + randomFloat(1) * (parameters.speedMax - parameters.speedMin);
    vx = speed * std::sin(heading);
    vy = speed * std::cos(heading);
}

namespace {
// The travel of a number of updates, each at nextFactor() times the speed. Every update adds
// the same steps times the factor, kept in registers until the path ends; the updates that
// surely stay in the area skip its test.
template <class Factor>
void travelAlong(DriftingShapeNode& node, int updates, float seconds, Factor nextFactor) {
    float px = node.x, py = node.y, turned = node.spin, dx, dy, dSpin;
    const auto takeSteps = [&] {
        dx = node.vx * seconds, dy = node.vy * seconds;
        dSpin = seconds * node.parameters.spinRate * node.vx;
    };
    const auto advance = [&] {
        const float f = nextFactor();
        px += dx * f, py += dy * f, turned += dSpin;
        if (turned > kTwoPi) turned -= kTwoPi;
        if (turned < -kTwoPi) turned += kTwoPi;
    };
    takeSteps();
    for (int left = updates; left > 0; --left) {
        if (left > 1) {
            const int quiet = std::min(left - 1, quietSteps(px, py, node.vx, node.vy, seconds));
            for (int i = 0; i < quiet; ++i) advance();
            left -= quiet;
        }
        advance();
        if (inArea(px, py)) continue;
        node.x = px, node.y = py, node.spin = turned;
        node.respawn();
        px = node.x, py = node.y;
        takeSteps();
    }
    node.x = px, node.y = py, node.spin = turned;
}
}  // namespace

void DriftingShapeNode::travel(int updates, float seconds) {
    if (!(flags & DriftFlag::SpeedByFactor)) return travelAlong(*this, updates, seconds, [] { return 1.0f; });
    // The factor's channel advances with the travel, as motion.advanceChannel(2) and
    // motion.value(2) would.
    float phase = motion.phase[2];
    const float phaseStep = seconds * motion.speed[2], centre = motion.centre[2], amplitude = motion.amplitude[2];
    travelAlong(*this, updates, seconds, [&] {
        phase += phaseStep;
        phase = phase > kOscillatorTwoPi ? phase - kOscillatorTwoPi : phase;
        return centre + amplitude * std::sin(phase);
    });
    motion.phase[2] = phase;
}

void DriftingShapeNode::animate(int updates, float seconds) {
    colour.advance(updates, seconds);
    motion.advance(updates, seconds, (flags & DriftFlag::SpeedByFactor) ? 2 : 3);
}

int DriftingShapeNode::quietUpdates(float seconds) const { return quietSteps(x, y, vx, vy, seconds); }

void DriftingShapeNode::render(Renderer* renderer) {
    const DriftParameters& p = parameters;
    const float b = -heading - spin, f = motion.value(2);
    float sx = p.xScaleMin + (p.xScaleMax - p.xScaleMin) * f;
    float sy = p.yScaleMin + (p.yScaleMax - p.yScaleMin) * f;
    const int mirrored = DriftFlag::MirrorReversed | DriftFlag::Reversed;
    if ((flags & mirrored) == mirrored) sx = -sx, sy = -sy;
    const float c = std::cos(b), s = std::sin(b);
    const BackdropTransform m{sx * c, -sy * s, sx * s, sy * c, x + motion.value(0), y + motion.value(1)};
    drawShape(renderer, *shape, m, colour.colour(alpha));
}
