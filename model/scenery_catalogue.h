// The scenery catalogue: the sprite of every scenery type, filled when the GUI data are loaded.
#pragma once

#include <cstdint>

#include "model/scenery_group.h"

struct SceneryType {
    int16_t w = 0;  // sprite width in board pixels
    int16_t h = 0;  // sprite height
};

extern SceneryType gSceneryTypes[kSceneryTypeCount];
