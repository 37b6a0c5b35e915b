// Shortening a text to its element's width.
#include "game/front_end/fitted_text.h"

#include <cstring>

#include "render/bitmap_font.h"

// Returns text unchanged when its scaled width fits. Otherwise it grows a prefix one byte at a
// time while it fits in width less the width of "..." and appends "...". If even one character
// does not fit, the result is "..." alone.
std::string fitWithEllipsis(const BitmapFont& font, float scale, const char* text, int width) {
    const std::string whole(text ? text : "");
    if (static_cast<int>(font.measureScaled(whole.c_str(), scale)) <= width) return whole;
    const int room = width - static_cast<int>(font.measureScaled("...", scale));
    size_t keep = 0;
    while (keep + 1 < whole.size()) {
        const std::string prefix = whole.substr(0, keep + 1);
        if (static_cast<int>(font.measureScaled(prefix.c_str(), scale)) > room) break;
        ++keep;
    }
    if (whole.size() == 1) keep = 1;
    return whole.substr(0, keep) + "...";
}
