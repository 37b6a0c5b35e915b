// The backdrop's update and drawing order, and how a node's shape reaches the renderer.
#include "game/effects/backdrop.h"

#include <algorithm>

#include "game/effects/shape_library.h"
#include "render/renderer.h"

// Holds the transform of the shape being drawn. drawShape sets it for the length of one call and
// then puts the old one back. render resets it to the identity before each layer.
BackdropTransform gBackdropTransform;

namespace {
constexpr float kBackdropDepth = 1005.0f;  // behind everything else the game draws
// Updates a backdrop that is never drawn runs late at most (some 70 minutes at 60 a second).
constexpr int64_t kMaxLag = 1 << 18;
}

// Each vertex goes through the transform before it reaches the renderer. For example, with m00 =
// 2, m01 = 0 and tx = 10, a vertex at x = 3, y = 5 lands at x = 2 * 3 + 10 = 16.
void BackdropNode::drawShape(Renderer* renderer, const Shape& shape, const BackdropTransform& transform,
                             ArgbColour colour) {
    const BackdropTransform saved = gBackdropTransform;
    gBackdropTransform = transform;
    const BackdropTransform& m = gBackdropTransform;
    renderer->beginTriangles(static_cast<int>(shape.triangles.size()), nullptr);
    renderer->setColour(colour);
    auto mapX = [&](float x, float y) { return m.tx + m.m00 * x + m.m01 * y; };
    auto mapY = [&](float x, float y) { return m.ty + m.m10 * x + m.m11 * y; };
    for (const ShapeTriangle& t : shape.triangles)
        renderer->addTriangle(mapX(t.x1, t.y1), mapY(t.x1, t.y1), mapX(t.x2, t.y2), mapY(t.x2, t.y2),
                              mapX(t.x3, t.y3), mapY(t.x3, t.y3));
    renderer->endTriangles();
    // Putting the saved value back means a caller sees the same gBackdropTransform after the call
    // as before it.
    gBackdropTransform = saved;
}

Backdrop::~Backdrop() = default;

void Backdrop::setLayerCount(int n) {
    layers_.clear();
    // A zero or negative n leaves no layers. travelDue_ is rebuilt to match, with one empty list
    // per layer.
    layers_.resize(n > 0 ? n : 0);
    travelDue_.assign(layers_.size(), {});
}

void Backdrop::addNode(int layer, std::unique_ptr<BackdropNode> node) {
    // Both counters start at the current update, so a later catchUp runs only the updates after
    // the node joined.
    node->travelledTo_ = node->animatedTo_ = updates_;
    layers_.at(layer).nodes.push_back(std::move(node));
    // travelDue_[layer] stays index for index with the layer's nodes. Being due at the next
    // update, the node travels once and then reports how long it stays quiet.
    travelDue_[layer].push_back(updates_ + 1);
    nextTravelDue_ = std::min(nextTravelDue_, updates_ + 1);
}

void Backdrop::travelTo(BackdropNode& node, int64_t update) const {
    // The gap fits an int because update forces a catchUp once the background's lag reaches
    // kMaxLag, and a node added later lags less than the background does.
    node.travel(static_cast<int>(update - node.travelledTo_), seconds_);
    node.travelledTo_ = update;
}

void Backdrop::update(int ms) {
    // Updates waiting to be run must all have the same length.
    const float seconds = static_cast<float>(ms) * 0.001f;
    // A change of length first runs the waiting updates at the old length. For example, 16 ms
    // followed by 17 ms runs the pending 0.016 s updates before switching to 0.017 s.
    if (seconds != seconds_ || updates_ - backgroundAnimatedTo_ >= kMaxLag) {
        catchUp();
        seconds_ = seconds;
        // How long a node stays quiet depends on the length: every node is looked at now.
        for (std::vector<int64_t>& due : travelDue_) due.assign(due.size(), updates_ + 1);
        nextTravelDue_ = updates_ + 1;
    }
    ++updates_;
    // When no node is due, an update only counts. With no nodes at all, nextTravelDue_ stays
    // INT64_MAX until addNode lowers it.
    if (updates_ < nextTravelDue_) return;
    nextTravelDue_ = INT64_MAX;
    for (size_t l = 0; l < layers_.size(); ++l) {
        std::vector<int64_t>& due = travelDue_[l];
        for (size_t i = 0; i < due.size(); ++i) {
            if (due[i] <= updates_) {
                BackdropNode& node = *layers_[l].nodes[i];
                travelTo(node, updates_);
                // The node is asked after it travels, so its quiet count is measured from its new
                // position. At update 100 with 5 quiet updates, it is next due at 106.
                due[i] = updates_ + 1 + node.quietUpdates(seconds_);
            }
            // The minimum is taken over every node, due or not, because nextTravelDue_ was reset
            // just before the loop.
            nextTravelDue_ = std::min(nextTravelDue_, due[i]);
        }
    }
}

void Backdrop::catchUp() {
    for (BackdropLayer& layer : layers_)
        for (auto& node : layer.nodes) {
            travelTo(*node, updates_);
            // Travel comes before animation, the same order as BackdropNode::update.
            node->animate(static_cast<int>(updates_ - node->animatedTo_), seconds_);
            node->animatedTo_ = updates_;
        }
    background.advance(static_cast<int>(updates_ - backgroundAnimatedTo_), seconds_);
    backgroundAnimatedTo_ = updates_;
}

void Backdrop::render(Renderer* renderer, float width, float height) {
    // Catching up first makes the drawing show the state as of the last update.
    catchUp();
    renderer->setDepth(kBackdropDepth);
    renderer->setColour(background.colour(255));
    renderer->fillRect(0, 0, static_cast<float>(static_cast<int>(width)), static_cast<float>(static_cast<int>(height)));
    renderer->setBlendMode(kBlendAlpha);
    for (size_t i = 0; i < layers_.size(); ++i) {
        // Each layer gets its own depth, one below the layer before it, so layer 2 draws at 1003.
        renderer->setDepth(kBackdropDepth - static_cast<float>(i));
        gBackdropTransform = BackdropTransform{};
        const float halfWidth = static_cast<float>(static_cast<int>(width / 2)),
                    halfHeight = static_cast<float>(static_cast<int>(height / 2));
        renderer->translate(halfWidth, halfHeight);
        for (auto& node : layers_[i].nodes) node->render(renderer);
        // Truncating toward zero undoes the earlier translate exactly: for width 641 it moves by
        // 320 and then by -320.
        renderer->translate(static_cast<float>(static_cast<int>(width * -0.5f)),
                            static_cast<float>(static_cast<int>(height * -0.5f)));
    }
    renderer->setBlendMode(kBlendOff);
}
