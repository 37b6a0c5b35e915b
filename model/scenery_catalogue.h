// The scenery catalogue: the sprite of every scenery type, filled when the GUI data are loaded,
// and what a type means to the board: its layer, lamps, overhead pieces and backdrop theme.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "model/scenery_group.h"

struct SceneryType {
    float x = 0, y = 0;  // source corner on its sheet, in texels
    float w = 0, h = 0;  // sprite size in texels and board pixels
    int32_t image = 0;   // which decoration sheet
    uint8_t flipAllowed = 0;  // a point with a negative x is drawn mirrored
    uint8_t upperLayer = 0;   // 1: drawn among the cars and preferred by hit testing
};

extern SceneryType gSceneryTypes[kSceneryTypeCount];

// Left edge of a decoration centred at |x|: the truncated width halves toward zero.
inline int sceneryLeft(const SceneryType& type, int x) { return std::abs(x) - static_cast<int>(type.w) / 2; }

// Lamps glow at night-time passes; overhead pieces (bridges, gantries) cover the cars.
bool isLampSceneryType(int type);
bool isOverheadSceneryType(int type);
// The backdrop theme bit a type stands for; 0 for the themeless types 0..6 and unknown types.
int sceneryThemeBit(int type);
