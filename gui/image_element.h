// A rectangle of a texture drawn into the element: stretched, flipped, tiled at a tile
// scale or repeated at its natural size. Images ignore the GUI opacity except that none
// is drawn once it reaches 0.
#pragma once

#include <cstdint>

#include "gui/gui_element.h"

class Texture;

namespace ImageFlag {
inline constexpr int16_t Repeat = 1;  // lay the source out at its natural size
inline constexpr int16_t FlipX = 2;
inline constexpr int16_t FlipY = 4;
inline constexpr int16_t TileX = 8;   // tiles of source width / tileScaleX
inline constexpr int16_t TileY = 0x10;
}  // namespace ImageFlag

class ImageElement : public GuiElement {
public:
    ImageElement(const Rect& r, Texture* texture, const Rect& sourceRect);

    int typeCode() const override;
    GuiElement* clone() const override;
    void drawSelf(Renderer& r) override;

    Texture* texture;              // not owned
    int16_t imageFlags = 0;
    Rect sourceRect;               // texels
    ArgbColour colour = 0xFFFFFFFF;
    float tileScaleX = 1.0f;       // texels per screen unit when tiling
    float tileScaleY = 1.0f;

private:
    void drawTiled(Renderer& r, Texture* t, const Rect& source);
    void drawRepeated(Renderer& r, Texture* t, const Rect& source);
};
