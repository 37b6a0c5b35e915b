// The spinning node's motion and its turned, scaled shape.
#include "game/effects/spinning_shape_node.h"

#include <cmath>
#include <numbers>

#include "core/crt_random.h"
#include "game/effects/shape_library.h"

namespace {
// The bound that animate keeps the angle within, on either side of zero.
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
}

SpinningShapeNode::SpinningShapeNode(Shape* shape, ArgbColour a, ArgbColour b, float centreX, float centreY,
                                     float xSway, float ySway, float scaleMin, float scaleMax, float spin)
    : spin(spin), shape(retainShape(shape)) {
    float colourPeriods[3];
    // Colour periods are each 10 plus up to 10 times a draw. The third is written differently but
    // covers the same range.
    colourPeriods[0] = 10 + 10 * randomFloat(1);
    colourPeriods[1] = 10 + 10 * randomFloat(1);
    colourPeriods[2] = 10 * (1 + randomFloat(1));
    colour.initColours(a, b, colourPeriods);
    // Motion channels 0, 1 and 2 are x, y and scale. With centreX 100 and sway 20, x swings
    // between 80 and 120.
    const float from[3] = {centreX - xSway, centreY - ySway, scaleMin};
    const float to[3] = {centreX + xSway, centreY + ySway, scaleMax};
    float motionPeriods[3];
    // Each motion period is 10 plus 20 times a draw, taken after the three colour draws and before
    // the angle draw.
    for (float& p : motionPeriods) p = 10 + 20 * randomFloat(1);
    motion.init(from, to, motionPeriods);
    angle = kTwoPi * randomFloat(1);
}

SpinningShapeNode::~SpinningShapeNode() { releaseShape(shape); }

void SpinningShapeNode::animate(int updates, float seconds) {
    colour.advance(updates, seconds);
    motion.advance(updates, seconds);
    // The loop runs once per update, so the turning rate follows the update count and ignores
    // seconds.
    for (int i = 0; i < updates; ++i) {
        angle += spin;  // per update, whatever its length
        // One correction per update is enough while spin stays below a full turn, keeping angle
        // near the -2π to 2π range.
        if (angle > kTwoPi) angle -= kTwoPi;
        if (angle < -kTwoPi) angle += kTwoPi;
    }
}

void SpinningShapeNode::render(Renderer* renderer) {
    // s is the current scale channel, and c and n are the cosine and sine of the turn.
    const float s = motion.value(2), c = std::cos(angle), n = std::sin(angle);
    // Scale and angle make the four linear entries, and the swaying x and y are the offset. At
    // angle 0 the entries are -s, 0, 0 and s.
    const BackdropTransform m{-s * c, -s * n, -s * n, s * c, motion.value(0), motion.value(1)};
    // alpha, 128 unless changed, goes with the colour of the moment.
    drawShape(renderer, *shape, m, colour.colour(alpha));
}
