// The backdrop's update and drawing order, and how a node's shape reaches the renderer.
#include "game/effects/backdrop.h"

#include "game/effects/shape_library.h"
#include "render/renderer.h"

BackdropTransform gBackdropTransform;

namespace {
constexpr float kBackdropDepth = 1005.0f;  // behind everything else the game draws
}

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
    gBackdropTransform = saved;
}

Backdrop::~Backdrop() = default;

void Backdrop::setLayerCount(int n) {
    layers.clear();
    layers.resize(n > 0 ? n : 0);
}

void Backdrop::update(int ms) {
    const float seconds = static_cast<float>(ms) * 0.001f;
    for (BackdropLayer& layer : layers)
        for (auto& node : layer.nodes) node->update(seconds);
    background.update(seconds);
}

void Backdrop::render(Renderer* renderer, float width, float height) {
    renderer->setDepth(kBackdropDepth);
    renderer->setColour(background.colour(255));
    renderer->fillRect(0, 0, static_cast<float>(static_cast<int>(width)), static_cast<float>(static_cast<int>(height)));
    renderer->setBlendMode(kBlendAlpha);
    for (size_t i = 0; i < layers.size(); ++i) {
        renderer->setDepth(kBackdropDepth - static_cast<float>(i));
        gBackdropTransform = BackdropTransform{};
        const float halfWidth = static_cast<float>(static_cast<int>(width / 2)),
                    halfHeight = static_cast<float>(static_cast<int>(height / 2));
        renderer->translate(halfWidth, halfHeight);
        for (auto& node : layers[i].nodes) node->render(renderer);
        renderer->translate(static_cast<float>(static_cast<int>(width * -0.5f)),
                            static_cast<float>(static_cast<int>(height * -0.5f)));
    }
    renderer->setBlendMode(kBlendOff);
}
