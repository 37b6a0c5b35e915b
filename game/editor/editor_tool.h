// The level editor's tools (road tiles, objects, scenery) and the empty tool that stands for
// an arrow carried in play: what each would place, how it cycles and turns, and its icon.
#pragma once

#include <cstdint>

#include "render/render_types.h"
#include "model/car_port.h"
#include "model/spray_shop.h"

class Renderer;

enum class EditorToolKind { None = 1, RoadTile = 2, Object = 3, Scenery = 4 };

namespace ToolCapability {
inline constexpr int Variants = 1;  // the previous and next buttons apply
inline constexpr int Rotation = 2;  // the turn buttons apply
}  // namespace ToolCapability

class EditorTool {
public:
    virtual ~EditorTool() = default;
    virtual EditorToolKind kind() const = 0;
    // The current item as an icon fitted into box (screen pixels).
    virtual void draw(Renderer& r, const Rect& box) const = 0;
    virtual int capabilities() const = 0;
    virtual void previousVariant() = 0;
    virtual void nextVariant() = 0;
    virtual void rotateBack() = 0;
    virtual void rotateForward() = 0;
};

class NoTool final : public EditorTool {
public:
    EditorToolKind kind() const override { return EditorToolKind::None; }
    void draw(Renderer&, const Rect&) const override {}
    int capabilities() const override { return 0; }
    void previousVariant() override {}
    void nextVariant() override {}
    void rotateBack() override {}
    void rotateForward() override {}
};

class RoadTileTool final : public EditorTool {
public:
    EditorToolKind kind() const override { return EditorToolKind::RoadTile; }
    void draw(Renderer& r, const Rect& box) const override;
    int capabilities() const override;
    void previousVariant() override;
    void nextVariant() override;
    void rotateBack() override;
    void rotateForward() override;

    uint8_t code = 1;  // TileCode
};

class ObjectTool final : public EditorTool {
public:
    EditorToolKind kind() const override { return EditorToolKind::Object; }
    void draw(Renderer& r, const Rect& box) const override;
    int capabilities() const override { return ToolCapability::Variants | ToolCapability::Rotation; }
    void previousVariant() override { carPortMode = !carPortMode; }
    void nextVariant() override { carPortMode = !carPortMode; }
    void rotateBack() override;
    void rotateForward() override;

    bool carPortMode = true;  // false: spray-shops
    CarPort carPortTemplate;
    SprayShop sprayShopTemplate;
    uint8_t direction = 0;    // Direction
};

inline constexpr int kSceneryGroupCount = 13;

class SceneryTool final : public EditorTool {
public:
    SceneryTool();
    EditorToolKind kind() const override { return EditorToolKind::Scenery; }
    void draw(Renderer& r, const Rect& box) const override;
    int capabilities() const override;
    void previousVariant() override;
    void nextVariant() override;
    void rotateBack() override { flip = !flip; }
    void rotateForward() override { flip = !flip; }

    void selectGroup(int n);
    bool nextGroup();
    bool previousGroup();
    // Makes type current with its group; a type in no group leaves the selection as it was.
    void selectType(int type);
    bool currentTypeFlips() const { return (flipMask >> itemIndex) & 1; }

    bool flip = false;
    int32_t type = 0;
    int32_t flipMask = -1;
    const int16_t* items = nullptr;
    int32_t itemIndex = 0;
    int32_t lastIndex = 0;
    int32_t group = 0;
};

extern NoTool gArrowDragTool;  // the drag tool while an arrow is carried
extern RoadTileTool gRoadTileTool;
extern ObjectTool gObjectTool;
extern SceneryTool gSceneryTool;
inline constexpr int kEditorToolCount = 3;
inline constexpr int kRoadToolIndex = 0, kObjectToolIndex = 1, kSceneryToolIndex = 2;  // in gEditorTools
extern EditorTool* const gEditorTools[kEditorToolCount];  // road tiles, objects, scenery
extern int32_t gEditorToolIndex;
inline EditorTool* currentEditorTool() { return gEditorTools[gEditorToolIndex]; }

// Fits a W x H sprite into box the way the tool icons are fitted (not a strict aspect fit),
// centred in the box.
Rect fitRectKeepAspect(const Rect& box, float w, float h);
