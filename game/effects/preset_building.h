// What the backdrop presets share: their random draws per node and adding nodes to a layer.
#pragma once

#include <memory>
#include <numbers>

#include "game/effects/backdrop.h"
#include "game/effects/drifting_shape_node.h"
#include "game/effects/spinning_shape_node.h"

class ShapeLibrary;

inline constexpr float kPi = std::numbers::pi_v<float>;

// Fresh draws for one node, r[0] to r[5] (r, r', r'' ...), all taken before the node's own.
struct NodeDraws {
    float r[6];
    NodeDraws();
};

class PresetBuilder {
public:
    // A one-layer backdrop whose background swings between a and b over the three periods.
    PresetBuilder(const ShapeLibrary& shapes, ArgbColour a, ArgbColour b, float redPeriod, float greenPeriod,
                  float bluePeriod);

    SpinningShapeNode& spinning(int shape, ArgbColour a, ArgbColour b, float centreX, float centreY, float sway,
                                float scaleMin, float scaleMax, float spin);
    DriftingShapeNode& drifting(int shape, ArgbColour a, ArgbColour b, const DriftParameters& parameters);
    std::unique_ptr<Backdrop> finish() { return std::move(backdrop_); }

private:
    const ShapeLibrary& shapes_;
    std::unique_ptr<Backdrop> backdrop_;
};

// Four columns 150 apart and four rows 140 apart about the centre, jittered by up to 50.
inline float gridX(int i, float r, float shift = 0) { return 150.0f * (i % 4) - 240 + shift + 50 * r; }
inline float gridY(int i, float r) { return 140.0f * (i / 4) - 230 + 50 * r; }
