// Counter element: rolling digits.
#include "gui/counter_element.h"

#include "render/renderer.h"

Texture* gDigitGlyphTexture = nullptr;
// Starts a full step away from the first roll.
int gCounterStepTimer = kCounterStepMs;

namespace {
constexpr float kGlyphW = 13.0f, kGlyphH = 16.0f;  // drawn size of a glyph
constexpr int kCellSize = 16;                        // glyph cells on the sheet
constexpr int kGlyphInset = 2;                       // left edge of a glyph in its cell
constexpr float kDigitAdvance = 14.0f;
constexpr float kGapAdvance = 5.0f;
// Ten digits of four frames: 40 positions, around which a digit wraps.
constexpr int kRollPositions = 10 * kRollFramesPerDigit;
// The eleventh row starts at pixel 160.
constexpr float kSeparatorRow = 10.0f * kCellSize;
}  // namespace

// Each slot is 13 pixels wide; a negative count gives no roll positions.
CounterElement::CounterElement(int digits)
    : GuiElement(Rect{0.0f, 0.0f, kGlyphW * static_cast<float>(digits), kGlyphH}),
      digitCount(digits),
      rollPositions(digits > 0 ? digits : 0, 0) {}

GuiElement* CounterElement::clone() const {
    auto* copy = new CounterElement(digitCount);
    copy->value = value;
    copy->formatMask = formatMask;
    copyElementInto(copy);
    return copy;
}

int CounterElement::targetPosition(int digit) const {
    // The digits of a negative value would never be reached (and index no glyph): it shows 0.
    int v = value > 0 ? value : 0;
    // For value 472 and digit 1: 472 becomes 47, whose 7 gives position 28.
    for (int i = 0; i < digit; ++i) v /= 10;
    return (v % 10) * kRollFramesPerDigit;
}

void CounterElement::snapToValue() {
    for (int i = 0; i < static_cast<int>(rollPositions.size()); ++i) rollPositions[i] = targetPosition(i);
    settledAt_ = value > 0 ? value : 0;
}

void CounterElement::update(int ms) {
    GuiElement::update(ms);
    // Every counter's update takes its ms from the same timer; the counter whose subtraction
    // brings it to 0 or below takes the step, and at most one step happens per call.
    gCounterStepTimer -= ms;
    if (gCounterStepTimer > 0) return;
    gCounterStepTimer += kCounterStepMs;
    int rest = value > 0 ? value : 0;  // the digits not yet reached, lowest first (as targetPosition)
    // Nothing to roll while the value equals the one every digit settled on.
    if (rest == settledAt_) return;
    const int shown = rest;
    bool rolled = false;
    for (int& p : rollPositions) {
        const int target = (rest % 10) * kRollFramesPerDigit;
        rest /= 10;
        if (p == target) continue;
        rolled = true;
        // One frame per step: rolling up from 39 wraps to 0, rolling down from 0 wraps to 39.
        if (rollUp) p = (p + 1) % kRollPositions;
        else p = (p + kRollPositions - 1) % kRollPositions;
    }
    // The value counts as settled only after a step in which no digit moved.
    settledAt_ = rolled ? -1 : shown;
}

void CounterElement::draw(Renderer& r) {
    float offset = 0.0f;
    int digit = 0;
    for (int k = 1; k <= digitCount; ++k) {
        // Slot k reads bits 2k-2 and 2k-1, so slot 1 is the units slot.
        const int kind = (formatMask >> (2 * k - 2)) & 3;
        // Slots are placed right to left from absoluteX, the offset growing with each digit and
        // gap.
        const float x = absoluteX - offset;
        if (kind == CounterSlot::Separator) {
            r.drawSprite(gDigitGlyphTexture, x, absoluteY, x + kGlyphW, absoluteY + kGlyphH, kGlyphInset,
                         kSeparatorRow, kCellSize - 1, kSeparatorRow + kCellSize);
        } else if (kind == CounterSlot::Gap) {
            offset += kGapAdvance;
        } else {
            const int p = rollPositions[digit];
            // Column is the roll frame, row the digit: position 29 gives frame 1 of digit 7, so u
            // = 18 and v = 112.
            const float u = static_cast<float>(kCellSize * (p % kRollFramesPerDigit) + kGlyphInset);
            const float v = static_cast<float>(kCellSize * (p / kRollFramesPerDigit));
            r.drawSprite(gDigitGlyphTexture, x, absoluteY, x + kGlyphW, absoluteY + kGlyphH, u, v,
                         u + kGlyphW, v + kCellSize);
            offset += kDigitAdvance;
            ++digit;
        }
    }
}
