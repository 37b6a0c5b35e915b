// The level preview: the thumbnail in cells of an eighth of the width and a ninth of the height.
#include "game/widgets/level_preview_element.h"

#include "game/widgets/widget_hooks.h"
#include "game/widgets/widget_types.h"
#include "model/board_types.h"

LevelPreviewElement::LevelPreviewElement(const Rect& r) : GuiElement(r) {}

int LevelPreviewElement::typeCode() const { return GameElementType::LevelPreview; }

GuiElement* LevelPreviewElement::clone() const { return new LevelPreviewElement(rect); }

void LevelPreviewElement::draw(Renderer& r) {
    if (!level || !(flags & ElementFlag::Visible) || !gWidgetHooks.drawLevelThumbnail) return;
    gWidgetHooks.drawLevelThumbnail(r, *level, static_cast<int>(absoluteX), static_cast<int>(absoluteY),
                                    static_cast<int>(rect.w * 0.125f), static_cast<int>(rect.h / kBoardRows));
}
