// Building blocks of the backdrop presets.
#include "game/effects/preset_building.h"

#include "core/crt_random.h"
#include "game/effects/shape_library.h"

// Fills r[0] to r[5] in index order, six draws from randomFloat(1). A preset that builds a
// NodeDraws before its node takes these six draws ahead of the node's own.
NodeDraws::NodeDraws() {
    for (float& v : r) v = randomFloat(1);
}

PresetBuilder::PresetBuilder(const ShapeLibrary& shapes, ArgbColour a, ArgbColour b, float redPeriod,
                             float greenPeriod, float bluePeriod)
    : shapes_(shapes), backdrop_(std::make_unique<Backdrop>()) {
    // The periods go to initColours in red, green, blue order, matching the constructor's
    // parameters.
    const float periods[3] = {redPeriod, greenPeriod, bluePeriod};
    backdrop_->background.initColours(a, b, periods);
    // Gives the single layer 0 that spinning and drifting add their nodes to.
    backdrop_->setLayerCount(1);
}

SpinningShapeNode& PresetBuilder::spinning(int shape, ArgbColour a, ArgbColour b, float centreX, float centreY,
                                           float sway, float scaleMin, float scaleMax, float spin) {
    // sway is passed as both the x and the y sway, so the node sways by the same amount along both
    // axes.
    auto node = std::make_unique<SpinningShapeNode>(shapes_.at(shape), a, b, centreX, centreY, sway, sway, scaleMin,
                                                    scaleMax, spin);
    // The reference is taken before the move because node is empty afterwards, and the caller
    // tunes the node through it.
    SpinningShapeNode& added = *node;
    backdrop_->addNode(0, std::move(node));
    return added;
}

DriftingShapeNode& PresetBuilder::drifting(int shape, ArgbColour a, ArgbColour b, const DriftParameters& parameters) {
    auto node = std::make_unique<DriftingShapeNode>(shapes_.at(shape), a, b, parameters);
    // Taken before the move for the same reason as in spinning.
    DriftingShapeNode& added = *node;
    backdrop_->addNode(0, std::move(node));
    return added;
}
