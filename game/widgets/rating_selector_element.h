// The difficulty rating 1..10 of a level in the level-properties dialog: minus and plus
// buttons and ten pips.
#pragma once

#include "gui/gui_element.h"

class ImageElement;

inline constexpr int kRatingPips = 10;

class RatingSelectorElement : public GuiElement {
public:
    explicit RatingSelectorElement(const Rect& r);

    int typeCode() const override;
    GuiElement* clone() const override;
    void update(int ms) override;

    void setRating(int r);  // any value; the buttons keep it within 1..10
    bool bound() const;

    int rating = 1;
    GuiElement* plusButton = nullptr;
    GuiElement* minusButton = nullptr;
    ImageElement* ratingPips[kRatingPips] = {};

private:
    void lightPips(int last, int unlitImage);
};
