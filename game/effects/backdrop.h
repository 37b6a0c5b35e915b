// Animated backdrops: a drifting background colour and layers of shape nodes drawn over it.
#pragma once

#include <cstdint>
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

// A node's update has two parts: its travel, which may start a new path and so draw random
// numbers at that very update, and its animation (colours, sway, turning), which only its
// drawing reads. The backdrop runs both late, as many updates at once, where nothing shows the
// difference.
class BackdropNode {
public:
    // Updates whose travel surely starts no new path (too many to count: this).
    static constexpr int kQuietForever = 1 << 30;

    BackdropNode() = default;
    BackdropNode(const BackdropNode&) = delete;
    BackdropNode& operator=(const BackdropNode&) = delete;
    virtual ~BackdropNode() = default;
    // One update of seconds: travel, then animation.
    void update(float seconds) {
        travel(1, seconds);
        animate(1, seconds);
    }
    // Moves as that many updates of seconds would, one by one.
    virtual void travel(int updates, float seconds) { static_cast<void>(updates), static_cast<void>(seconds); }
    // Advances the animation as that many updates of seconds would, one by one.
    virtual void animate(int updates, float seconds) = 0;
    // How many of the next updates of seconds surely start no new path.
    virtual int quietUpdates(float seconds) const {
        static_cast<void>(seconds);
        return kQuietForever;
    }
    virtual void render(Renderer* renderer) = 0;

protected:
    // Draws shape through transform at colour (with its alpha), restoring gBackdropTransform.
    static void drawShape(Renderer* renderer, const Shape& shape, const BackdropTransform& transform,
                          ArgbColour colour);

private:
    friend class Backdrop;
    // The backdrop's update count this node has travelled to and been animated to.
    int64_t travelledTo_ = 0, animatedTo_ = 0;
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
    // Adds node to the top of layer; it takes part from the next update on.
    void addNode(int layer, std::unique_ptr<BackdropNode> node);
    const std::vector<BackdropLayer>& layers() const { return layers_; }

    // The nodes of every layer in order, then the background. Only the travel of a node
    // whose path may end now is run at once; the rest waits for the drawing.
    void update(int ms);
    // Brings every node and the background up to the last update.
    void catchUp();
    // The background over width x height, then the layers, nodes placed about the centre.
    void render(Renderer* renderer, float width, float height);

    ColourOscillator background;  // as of the last drawing or catchUp

private:
    void travelTo(BackdropNode& node, int64_t update) const;

    std::vector<BackdropLayer> layers_;
    // Per layer, by the index of its nodes: the update at which the node's travel must be
    // brought up to date again (kept apart from the nodes, so that an update reads them in a
    // few cache lines).
    std::vector<std::vector<int64_t>> travelDue_;
    int64_t updates_ = 0;          // updates so far
    float seconds_ = 0;            // the length of every update not yet caught up
    int64_t nextTravelDue_ = 0;    // the earliest travelDue_ of the nodes
    int64_t backgroundAnimatedTo_ = 0;
};
