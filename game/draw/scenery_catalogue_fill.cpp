// Which GUI rectangle, sheet, flip rule and layer each scenery type takes.
#include "game/draw/scenery_catalogue_fill.h"

#include "game/gui_names.h"
#include "gui/gui_lookup.h"
#include "model/scenery_catalogue.h"

namespace {
// Types firstType to lastType inclusive take consecutive GUI rects starting at firstRect, and all
// of them share one sheet, one flip rule and one layer.
struct CatalogueSpan {
    int firstType, lastType, firstRect, image;
    bool flip, upper;
};

// The spans cover types 0 to 126 in order, with no gap or overlap. For example, type 20 falls in
// the span starting at 18 and takes rect 32 + 2 = 34.
constexpr CatalogueSpan kCatalogue[] = {
    {0, 1, 89, 3, false, true},       {2, 2, 44, 1, false, true},       {3, 6, 60, 2, false, true},
    {7, 12, 11, 0, true, true},       {13, 15, 18, 0, true, true},      {16, 16, 68, 2, true, true},
    {17, 17, 17, 0, true, true},      {18, 29, 32, 1, true, true},      {30, 32, 55, 2, true, true},
    {33, 33, 59, 2, true, true},      {34, 34, 58, 2, true, true},      {35, 40, 102, 4, true, true},
    {41, 41, 109, 4, true, true},     {42, 42, 108, 4, true, true},     {43, 46, 80, 3, true, true},
    {47, 50, 85, 3, true, true},      {51, 51, 84, 3, true, true},      {52, 61, 1, 0, false, false},
    {62, 71, 22, 1, false, false},    {72, 80, 46, 2, false, false},    {81, 89, 70, 3, false, false},
    {90, 98, 93, 4, false, false},    {99, 99, 91, 3, false, false},    {100, 101, 64, 2, true, true},
    {102, 110, 115, 5, false, false}, {111, 118, 124, 5, true, true},   {119, 120, 66, 2, true, true},
    {121, 123, 111, 4, true, true},   {124, 124, 110, 4, false, false}, {125, 126, 132, 5, true, true},
};
// Every rect the table can produce lies in 1..133; the last span reaches 132 and 133.
static_assert(GuiName::SceneryRectFirst == 1 && GuiName::SceneryRectLast == 133);
}  // namespace

// A linear scan where the first match wins. Types outside 0..126 give -1.
int sceneryTypeRect(int type) {
    for (const CatalogueSpan& span : kCatalogue)
        if (type >= span.firstType && type <= span.lastType) return span.firstRect + (type - span.firstType);
    return -1;
}

// Rewrites every listed type from the table and the GUI rects. It returns the first missing rect
// index in table order, or -1 when every rect exists.
int fillSceneryCatalogue(GuiLookup& gui) {
    int missing = -1;
    for (const CatalogueSpan& span : kCatalogue)
        for (int type = span.firstType; type <= span.lastType; ++type) {
            const int rectIndex = sceneryTypeRect(type);
            const Rect* r = gui.rect(rectIndex);
            // Only the first missing index is reported. The remaining types are still filled, just
            // without a rect.
            if (!r && missing < 0) missing = rectIndex;
            SceneryType& t = gSceneryTypes[type];
            // Resetting first means a missing rect leaves default position and size rather than
            // values from an earlier fill.
            t = SceneryType{};
            if (r) t.x = r->x, t.y = r->y, t.w = r->w, t.h = r->h;
            t.image = span.image;
            t.flipAllowed = span.flip;
            t.upperLayer = span.upper;
        }
    return missing;
}
