// The gauge needle: its movement, the needle and the face.
#include "game/widgets/gauge_needle_element.h"

#include <cmath>

#include "game/widgets/widget_helpers.h"
#include "game/widgets/widget_types.h"
#include "render/renderer.h"

namespace {
// The needle moves at most this far per update, so a sweep from 0 to 1 takes 100 updates.
constexpr float kStep = 0.01f;
// What float steps of a hundredth may fall short by over a full sweep.
constexpr float kStepSlack = 1e-4f;
constexpr float kNeedleLength = 67;
constexpr int kFaceImage = 33, kFaceRect = 298;
constexpr int kStudImage = 7, kStudRect = 140;

void drawAt(Renderer& r, Texture* t, const Rect& source, float x, float y) {
    r.drawSprite(t, x, y, x + source.w, y + source.h, source.x, source.y, source.x + source.w, source.y + source.h);
}
}  // namespace

GaugeNeedleElement::GaugeNeedleElement(const Rect& r) : GuiElement(r) {}

int GaugeNeedleElement::typeCode() const { return GameElementType::GaugeNeedle; }

GuiElement* GaugeNeedleElement::clone() const { return new GaugeNeedleElement(rect); }

void GaugeNeedleElement::update(int ms) {
    GuiElement::update(ms);
    // Within a step (and the slack) of the target it lands exactly on it: from 0.995 toward 1 the
    // gap 0.005 snaps to 1.
    if (value < target) value = target - value <= kStep + kStepSlack ? target : value + kStep;
    else if (value > target) value = value - target <= kStep + kStepSlack ? target : value - kStep;
}

void GaugeNeedleElement::draw(Renderer& r) {
    if (!(flags & ElementFlag::Visible)) return;
    const float ax = absoluteX, ay = absoluteY;
    const int hh = static_cast<int>(rect.h * 0.5f);
    // The pivot is 8 pixels in from the left, halfway down.
    const int px = static_cast<int>(ax + 8), py = static_cast<int>(float(hh) + ay);
    const int mx = static_cast<int>(ax + rect.w - 18);
    // The aim point is 18 pixels in from the right; value 0 points level and value 1 points hh +
    // 16 above the middle, so with a height of 100 it aims 16 pixels above the box.
    const int my = static_cast<int>(ay + float(static_cast<int>(float(hh) - value * float(hh + 16))));
    const float distance = std::hypot(float(mx - px), float(my - py));
    r.setColour(0xFF000000);
    // A gauge too small to point anywhere draws no needle.
    if (distance > 0) {
        // The needle is always 67 pixels long, whatever the distance to the aim point.
        const float k = kNeedleLength / distance;
        const float tipX = float(static_cast<int>(k * float(mx - px) + float(px)));
        const float tipY = float(static_cast<int>(k * float(my - py) + float(py)));
        // Seven lines from pivot points a pixel apart meet at the tip, making a wedge.
        for (int j = -3; j <= 3; ++j) r.drawLineCurrent(float(px), float(py + j), tipX, tipY);
    }
    // The face is drawn over the needle, 4 pixels down, with two studs left of the box.
    drawAt(r, guiImage(kFaceImage), guiRect(kFaceRect), ax, ay + 4);
    Texture* studs = guiImage(kStudImage);
    const Rect stud = guiRect(kStudRect);
    drawAt(r, studs, stud, ax - 6, ay + 45);
    drawAt(r, studs, stud, ax - 6, ay + 66);
}
