// Storage of the scenery catalogue and the fixed meaning of each scenery type.
#include "model/scenery_catalogue.h"

SceneryType gSceneryTypes[kSceneryTypeCount];

// Fixed type numbers; any other type is not a lamp.
bool isLampSceneryType(int type) {
    return type == 17 || type == 29 || type == 32 || type == 42 || type == 51 || type == 118;
}

// Any type outside these four is not overhead.
bool isOverheadSceneryType(int type) { return type == 61 || type == 71 || type == 99 || type == 124; }

int sceneryThemeBit(int type) {
    struct Span {
        int first, last, bit;
    };
    // Spans are inclusive and cover types 7..126 without overlap; type 45 gives 0x08, and any type
    // outside them 0.
    static constexpr Span kSpans[] = {
        {7, 15, 0x04},   {16, 16, 0x10},  {17, 17, 0x04},   {18, 29, 0x02},   {30, 34, 0x10},
        {35, 42, 0x20},  {43, 51, 0x08},  {52, 61, 0x04},   {62, 71, 0x02},   {72, 80, 0x10},
        {81, 89, 0x08},  {90, 98, 0x20},  {99, 99, 0x08},   {100, 101, 0x10}, {102, 118, 0x01},
        {119, 120, 0x10}, {121, 124, 0x20}, {125, 126, 0x01},
    };
    for (const Span& s : kSpans)
        if (type >= s.first && type <= s.last) return s.bit;
    return 0;
}
