// A backdrop shape that stays about one place, swaying, pulsing and turning.
#pragma once

#include "game/effects/backdrop.h"
#include "game/effects/colour_oscillator.h"

class SpinningShapeNode final : public BackdropNode {
public:
    // Swings between colours a and b; sways about (centreX, centreY) by up to (xSway, ySway);
    // its scale swings between scaleMin and scaleMax; turns by spin radians every update.
    SpinningShapeNode(Shape* shape, ArgbColour a, ArgbColour b, float centreX, float centreY, float xSway,
                      float ySway, float scaleMin, float scaleMax, float spin);
    ~SpinningShapeNode() override;
    void animate(int updates, float seconds) override;
    void render(Renderer* renderer) override;

    ColourOscillator colour;
    ColourOscillator motion;  // x, y, scale
    float angle;
    float spin;
    int alpha = 128;
    Shape* shape;  // counted reference
};
