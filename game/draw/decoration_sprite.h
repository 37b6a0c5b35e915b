// Where a decoration's sprite goes on the board and which texels it shows.
#pragma once

#include "model/scenery_catalogue.h"

struct DecorationSprite {
    float x1, y1, x2, y2;  // destination corners in board pixels; x1 > x2 when mirrored
    float u1, v1, u2, v2;  // source corners in texels
};

// The sprite of a point (x, y) of a type: centred at |x| with its bottom edge at y, mirrored
// when x is negative and the type allows it. A ground decoration's mirrored sprite of odd
// width sits one pixel further left (groundRule).
inline DecorationSprite decorationSprite(const SceneryType& t, int x, int y, bool groundRule = false) {
    int left = sceneryLeft(t, x);
    if (groundRule && x < 0 && (static_cast<int>(t.w) & 1)) --left;
    DecorationSprite s{float(left), float(y) - t.h, float(left) + t.w, float(y), t.x, t.y, t.x + t.w, t.y + t.h};
    if (x < 0 && t.flipAllowed) {
        s.x1 = float(left) + t.w;
        s.x2 = float(left);
    }
    return s;
}
