// A number shown in rolling digits from the digit-glyph sheet; every digit rolls one
// frame per step of a timer that all counters share.
#pragma once

#include <vector>

#include "gui/gui_element.h"

class Texture;

// The digit-glyph sheet: ten rows of 16 pixels, one per digit, each with four roll
// frames in columns of 16 pixels, and the separator glyph in an eleventh row. The game
// points this at its texture when it loads its data.
extern Texture* gDigitGlyphTexture;
extern int gCounterStepTimer;  // ms to the next roll step, shared by every counter

inline constexpr int kCounterStepMs = 25;
inline constexpr int kRollFramesPerDigit = 4;

// Slot kinds of formatMask, two bits per slot with the units slot lowest.
namespace CounterSlot {
inline constexpr int Digit = 0;  // 3 is a digit too
inline constexpr int Separator = 1;
inline constexpr int Gap = 2;
}  // namespace CounterSlot

class CounterElement : public GuiElement {
public:
    explicit CounterElement(int digitCount);

    GuiElement* clone() const override;
    void update(int ms) override;
    void draw(Renderer& r) override;  // the digits only: no opacity, no children
    void snapToValue();               // every digit at its target at once

    int value = 0;                    // 0 or more; set by the owner
    int digitCount;
    std::vector<int> rollPositions;   // per digit, units first: digit * 4 + roll frame (read only)
    int formatMask = 0;
    bool rollUp = true;

private:
    int targetPosition(int digit) const;

    // The value every digit had reached at the last roll step (-1: none): the steps skip the
    // digits while the value stays. Only the counter itself moves rollPositions.
    int settledAt_ = -1;
};
