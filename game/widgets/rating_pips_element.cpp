// The rating pips of a level.
#include "game/widgets/rating_pips_element.h"

#include "game/widgets/widget_helpers.h"
#include "game/widgets/widget_types.h"
#include "model/level.h"
#include "render/renderer.h"

namespace {
constexpr int kLitImage = 7, kUnlitImage = 10;
constexpr int kPipRect = 167;
}  // namespace

RatingPipsElement::RatingPipsElement(const Rect& r) : GuiElement(r) {}

int RatingPipsElement::typeCode() const { return GameElementType::RatingPips; }

GuiElement* RatingPipsElement::clone() const { return new RatingPipsElement(rect); }

void RatingPipsElement::draw(Renderer& r) {
    if (!level || !(flags & ElementFlag::Visible)) return;
    const Rect source = guiRect(kPipRect);
    Texture* lit = guiImage(kLitImage);
    Texture* unlit = guiImage(kUnlitImage);
    // Pips sit 12 pixels apart from the element's left edge, 120 pixels in all, and all are cut
    // from the same source rectangle; only the texture differs.
    for (int i = 0; i < kPipCount; ++i) {
        const float x = absoluteX + float(kPipSize * i), y = absoluteY;
        // Pip i is lit while i is below the rating. Rating 3 lights pips 0 to 2; a rating of 0 or
        // less lights none, and one above 10 lights all.
        r.drawSprite(i < level->rating ? lit : unlit, x, y, x + kPipSize, y + kPipSize, source.x, source.y,
                     source.x + source.w, source.y + source.h);
    }
}
