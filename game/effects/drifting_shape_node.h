// A backdrop shape that travels across the screen and comes back in from an edge.
#pragma once

#include "game/effects/backdrop.h"
#include "game/effects/colour_oscillator.h"

namespace DriftFlag {
inline constexpr int HalfReversed = 1;   // half of the paths run the other way (heading + pi)
inline constexpr int MirrorReversed = 2; // a reversed node is drawn mirrored
inline constexpr int SpeedByFactor = 4;  // the speed is multiplied by the factor f
inline constexpr int Reversed = 8;       // set while the current path is reversed
}  // namespace DriftFlag

struct DriftParameters {
    float headingMin = 0, headingMax = 0;  // radians; 0 travels down the screen, pi/2 to the right
    int flags = 0;                         // DriftFlag
    float speedMin = 0, speedMax = 0;      // units per second
    float xSway = 0, ySway = 0;
    float xScaleMin = 1, xScaleMax = 1;    // the scale at f = 0 and at f = 1
    float yScaleMin = 1, yScaleMax = 1;
    float initialSpin = 0;
    float spinRate = 0;                    // radians per unit of x travel
    float yBand = 0;                       // the band of heights it enters at from the sides
};

class DriftingShapeNode final : public BackdropNode {
public:
    // Swings between colours a and b; starts somewhere along a fresh path.
    DriftingShapeNode(Shape* shape, ArgbColour a, ArgbColour b, const DriftParameters& parameters);
    ~DriftingShapeNode() override;
    void travel(int updates, float seconds) override;
    void animate(int updates, float seconds) override;
    int quietUpdates(float seconds) const override;
    void render(Renderer* renderer) override;
    // A new path: heading, entry point at an edge and speed.
    void respawn();

    ColourOscillator colour;
    ColourOscillator motion;  // x sway, y sway, factor f in 0..1 (advanced with the travel where it sets the speed)
    int alpha = 128;
    DriftParameters parameters;
    int flags;
    float x = 0, y = 0;    // relative to the centre of the screen
    float vx = 0, vy = 0;  // units per second
    float heading = 0;
    float spin;
    Shape* shape;  // counted reference
};
