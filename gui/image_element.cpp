// Image element: substitution by the button around it, flips, tiling and repeating.
#include "gui/image_element.h"

#include <cmath>
#include <climits>

#include "gui/button_element.h"
#include "render/renderer.h"

namespace {
// How many steps of `step` start inside `extent` (the tile loops' count): (int)(extent /
// step) + 1, or 0 when the step gives no usable count (a zero source size or tile scale).
int stepCount(float extent, float step) {
    const float steps = extent / step;
    // A zero step gives infinity or NaN, and a quotient past INT_MAX cannot be converted to int,
    // so both give no count.
    if (!std::isfinite(steps) || std::fabs(steps) >= static_cast<float>(INT_MAX)) return 0;
    // An extent of 100 and a step of 30 give 3.33, so 4 steps, starting at 0, 30, 60 and 90.
    return static_cast<int>(steps) + 1;
}
}  // namespace

ImageElement::ImageElement(const Rect& r, Texture* t, const Rect& source)
    : GuiElement(r), texture(t), sourceRect(source) {}

int ImageElement::typeCode() const { return GuiElementType::Image; }

GuiElement* ImageElement::clone() const {
    auto* copy = new ImageElement(rect, texture, sourceRect);
    copy->imageFlags = imageFlags;
    copy->colour = colour;
    copy->tileScaleX = tileScaleX;
    copy->tileScaleY = tileScaleY;
    copyElementInto(copy);
    return copy;
}

void ImageElement::drawSelf(Renderer& r) {
    Texture* t = texture;
    Rect source = sourceRect;
    // An image showing the texture a button has published as its match draws the replacement
    // instead, with the published rectangle when there is one; a null replacement draws nothing.
    if (t == gButtonPublishedState.match) {
        t = gButtonPublishedState.replacement;
        if (gButtonPublishedState.rect) source = *gButtonPublishedState.rect;
    }
    if (!t) return;
    if (imageFlags & ImageFlag::FlipX) {
        // A flip moves the origin to the far edge and negates the size: x 10, w 20 becomes x 30, w
        // -20, so texels are read right to left.
        source.x += source.w;
        source.w = -source.w;
    }
    if (imageFlags & ImageFlag::FlipY) {
        source.y += source.h;
        source.h = -source.h;
    }

    // Tiling wins when Repeat is also set.
    if (imageFlags & (ImageFlag::TileX | ImageFlag::TileY)) {
        drawTiled(r, t, source);
    } else if (imageFlags & ImageFlag::Repeat) {
        drawRepeated(r, t, source);
    } else {
        r.drawSpriteTinted(t, colour, absoluteX, absoluteY, absoluteX + rect.w, absoluteY + rect.h, source.x,
                           source.y, source.x + source.w, source.y + source.h);
    }
}

void ImageElement::drawTiled(Renderer& r, Texture* t, const Rect& source) {
    const bool tileX = imageFlags & ImageFlag::TileX;
    const bool tileY = imageFlags & ImageFlag::TileY;
    // A zero tile scale makes tiles of no texels at all.
    if ((tileX && tileScaleX == 0.0f) || (tileY && tileScaleY == 0.0f)) return;
    // A source 32 texels wide at tileScaleX 2 gives tiles 16 units wide; an untiled axis spans the
    // whole rect.
    const float tileW = tileX ? source.w / tileScaleX : rect.w;
    const float tileH = tileY ? source.h / tileScaleY : rect.h;
    const int rows = stepCount(rect.h, tileY ? tileH : source.h);
    const int columns = stepCount(rect.w, tileX ? tileW : source.w);
    const float right = absoluteX + rect.w, bottom = absoluteY + rect.h;

    float y = absoluteY;
    for (int row = 0; row < rows; ++row, y += tileH) {
        float h = tileH, sourceH = source.h;
        // With rect.h 50 and tiles 16 high, 4 rows start at 0, 16, 32 and 48; the last is cut to 2
        // units and samples 2 * tileScaleY texels, keeping the scale.
        if (y + h > bottom) {  // cut at the bottom edge
            h = bottom - y;
            sourceH = h * tileScaleY;
        }
        float x = absoluteX;
        for (int column = 0; column < columns; ++column, x += tileW) {
            float w = tileW, sourceW = source.w;
            if (x + w > right) {
                w = right - x;
                sourceW = w * tileScaleX;
            }
            // Every tile samples from the source's top-left corner.
            r.drawSpriteTinted(t, colour, x, y, x + w, y + h, source.x, source.y, source.x + sourceW,
                               source.y + sourceH);
        }
    }
}

void ImageElement::drawRepeated(Renderer& r, Texture* t, const Rect& source) {
    const int sw = static_cast<int>(source.w), sh = static_cast<int>(source.h);
    // A source under one texel (or a flipped one) has no whole-unit layout.
    if (sw <= 0 || sh <= 0) return;
    // Rounds up: source.w 32 in rect.w 100 gives (32 + 99) / 32 = 4 columns, the last lastW = 100
    // % 32 = 4 units wide.
    const int columns = static_cast<int>((source.w + rect.w - 1.0f) / source.w);
    const int rows = static_cast<int>((source.h + rect.h - 1.0f) / source.h);
    const int lastW = static_cast<int>(rect.w) % sw;
    const int lastH = static_cast<int>(rect.h) % sh;
    for (int i = 0; i < rows; ++i) {
        // When the rect is a whole multiple of the source, lastH is 0 and the last row is full
        // height.
        const int h = (i == rows - 1 && lastH > 0) ? lastH : sh;
        const float y = absoluteY + static_cast<float>(static_cast<int>(static_cast<float>(i) * source.h));
        for (int j = 0; j < columns; ++j) {
            const int w = (j == columns - 1 && lastW > 0) ? lastW : sw;
            const float x = absoluteX + static_cast<float>(static_cast<int>(static_cast<float>(j) * source.w));
            // Source and screen sizes match, so a cut tile shows the left or top part of the
            // source at one texel per unit.
            r.drawSpriteTinted(t, colour, x, y, x + w, y + h, source.x, source.y, source.x + w, source.y + h);
        }
    }
}
