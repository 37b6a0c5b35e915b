// Draws a level's rating as ten 12-pixel pips, the first `rating` of them lit.
#pragma once

#include "gui/gui_element.h"

struct Level;

inline constexpr int kPipCount = 10;
inline constexpr int kPipSize = 12;

class RatingPipsElement : public GuiElement {
public:
    explicit RatingPipsElement(const Rect& r);

    int typeCode() const override;
    GuiElement* clone() const override;  // shows no level
    void draw(Renderer& r) override;

    const Level* level = nullptr;
};
