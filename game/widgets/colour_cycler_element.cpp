// The colour cycler: the colour of the moment, into the colour table and onto its swatch.
#include "game/widgets/colour_cycler_element.h"

#include "game/widgets/widget_helpers.h"
#include "game/widgets/widget_hooks.h"
#include "game/widgets/widget_types.h"
#include "render/renderer.h"

namespace {
constexpr int kCycleMs = 1000;
constexpr int kSwatchImage = 33, kSwatchRect = 307;
constexpr float kSwatchWidth = 32;

struct Rgb {
    double r, g, b;
};
constexpr Rgb kRed{255, 128, 128}, kWhite{255, 255, 255}, kBlue{128, 128, 255};

ArgbColour mix(const Rgb& from, const Rgb& to, double t) {
    auto channel = [t](double a, double b) { return ArgbColour(static_cast<int>(a * (1 - t) + b * t)); };
    return 0xFF000000u | channel(from.r, to.r) << 16 | channel(from.g, to.g) << 8 | channel(from.b, to.b);
}
}  // namespace

ArgbColour emergencyCycleColour(int ms) {
    // In double, so that the quarter seconds fall exactly on their colours.
    const double b = ms * 0.001;
    if (b < 0.25) return mix(kRed, kWhite, b * 4);
    if (b < 0.5) return mix(kWhite, kBlue, (b - 0.25) * 4);
    if (b < 0.75) return mix(kBlue, kWhite, (b - 0.5) * 4);
    return mix(kWhite, kRed, (b - 0.75) * 4);
}

ColourCyclerElement::ColourCyclerElement(const Rect& r) : GuiElement(r) {}

int ColourCyclerElement::typeCode() const { return GameElementType::ColourCycler; }

GuiElement* ColourCyclerElement::clone() const { return new ColourCyclerElement(rect); }

void ColourCyclerElement::update(int ms) {
    GuiElement::update(ms);
    timerMs -= ms;
    if (timerMs < 0) timerMs = kCycleMs;
    colour = emergencyCycleColour(timerMs);
    // The emergency cars take the colour whether or not the swatch shows, or is drawn.
    if (gWidgetHooks.emergencyColour) *gWidgetHooks.emergencyColour = colour;
}

void ColourCyclerElement::draw(Renderer& r) {
    if (!(flags & ElementFlag::Visible)) return;
    const Rect source = guiRect(kSwatchRect);
    r.drawSpriteTinted(guiImage(kSwatchImage), colour, absoluteX, absoluteY, absoluteX + kSwatchWidth,
                       absoluteY + rect.h, source.x, source.y, source.x + source.w, source.y + source.h);
}
