// Animated backdrops: a drifting background colour and layers of shape nodes drawn over it.
#pragma once

#include <memory>
#include <vector>

#include "game/effects/colour_oscillator.h"

class Renderer;
struct Shape;


// The transform a node's shape is drawn through: (px, py) goes to
// (tx + m00 px + m01 py, ty + m10 px + m11 py), relative to the target's centre.
struct BackdropTransform {
    float m00 = 1, m01 = 0, m10 = 0, m11 = 1, tx = 0, ty = 0;
};
extern BackdropTransform gBackdropTransform;

class BackdropNode {
public:
    BackdropNode() = default;
    BackdropNode(const BackdropNode&) = delete;
    BackdropNode& operator=(const BackdropNode&) = delete;
    virtual ~BackdropNode() = default;
    virtual void update(float seconds) = 0;
    virtual void render(Renderer* renderer) = 0;

protected:
    // Draws shape through transform at colour (with its alpha), restoring gBackdropTransform.
    static void drawShape(Renderer* renderer, const Shape& shape, const BackdropTransform& transform,
                          ArgbColour colour);
};

struct BackdropLayer {
    std::vector<std::unique_ptr<BackdropNode>> nodes;
};

class Backdrop {
public:
    Backdrop() = default;
    Backdrop(const Backdrop&) = delete;
    Backdrop& operator=(const Backdrop&) = delete;
    ~Backdrop();

    // Frees the layers with their nodes and makes n empty ones.
    void setLayerCount(int n);
    // The nodes of every layer in order, then the background.
    void update(int ms);
    // The background over width x height, then the layers, nodes placed about the centre.
    void render(Renderer* renderer, float width, float height);

    ColourOscillator background;
    std::vector<BackdropLayer> layers;
};
