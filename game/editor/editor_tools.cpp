// The four tool instances, the editor's tool order, and the icon fit they share.
#include <algorithm>

#include "game/editor/editor_tool.h"

NoTool gArrowDragTool;
RoadTileTool gRoadTileTool;
ObjectTool gObjectTool;
SceneryTool gSceneryTool;
EditorTool* const gEditorTools[kEditorToolCount] = {&gRoadTileTool, &gObjectTool, &gSceneryTool};
int32_t gEditorToolIndex = 0;

Rect fitRectKeepAspect(const Rect& box, float w, float h) {
    constexpr float kSmallestSide = 4.0f;
    if (h <= 0.0f || w <= 0.0f) return box;  // a sprite without size fills the box
    float width = w, height = h;
    if (w / h >= 1.0f) {
        if (w > box.w) {
            width = box.w;
            height = std::max(kSmallestSide, float(static_cast<int>(box.h * box.w / w)));
        }
    } else if (h > box.h) {
        height = box.h;
        width = std::max(kSmallestSide, float(static_cast<int>(box.h / h * (w / h) * w)));
    }
    return Rect{box.x + (box.w - width) * 0.5f, box.y + (box.h - height) * 0.5f, width, height};
}
