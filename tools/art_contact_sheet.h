// The contact sheet: every sprite sheet at 1:1, its cells and rectangles outlined and numbered,
// so the pictures can be reviewed without the game.
#pragma once

#include <vector>

#include "tools/art_pixels.h"
#include "tools/art_sheet_list.h"

struct ArtRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// sheets[i] is drawn from pictures[i]; rects[n] is interface rectangle n.
ArtPixels makeContactSheet(const std::vector<ArtSheet>& sheets, const std::vector<ArtPixels>& pictures,
                           const std::vector<ArtRect>& rects);
