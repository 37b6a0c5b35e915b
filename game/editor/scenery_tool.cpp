// The scenery tool: the thirteen groups of decorations, stepping within a group, the mirror
// flag, and its icon.
#include <utility>

#include "game/data/game_data.h"
#include "game/editor/editor_tool.h"
#include "model/scenery_catalogue.h"
#include "render/renderer.h"

namespace {
// Each group lists scenery type numbers in stepping order. The largest group has 12 items, well
// within the bits of flipMask.
constexpr int16_t kGroup0[] = {0, 1, 2, 3, 4, 5, 6};
constexpr int16_t kGroup1[] = {62, 63, 64, 65, 66, 67, 68, 69, 70, 71};
constexpr int16_t kGroup2[] = {18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};
constexpr int16_t kGroup3[] = {52, 53, 54, 55, 56, 57, 58, 59, 60, 61};
constexpr int16_t kGroup4[] = {7, 8, 9, 10, 11, 12, 13, 14, 15, 17};
constexpr int16_t kGroup5[] = {72, 73, 74, 75, 76, 77, 78, 79, 80};
constexpr int16_t kGroup6[] = {30, 31, 33, 34, 100, 101, 119, 120, 16, 32};
constexpr int16_t kGroup7[] = {90, 91, 92, 93, 94, 95, 96, 97, 98, 124};
constexpr int16_t kGroup8[] = {35, 36, 37, 38, 39, 40, 41, 123, 121, 122, 42};
constexpr int16_t kGroup9[] = {81, 82, 83, 84, 85, 86, 87, 88, 89, 99};
constexpr int16_t kGroup10[] = {43, 44, 45, 46, 47, 48, 49, 50, 51};
constexpr int16_t kGroup11[] = {102, 103, 104, 105, 106, 107, 108, 109, 110};
constexpr int16_t kGroup12[] = {111, 112, 113, 114, 115, 126, 116, 117, 125, 118};

struct SceneryGroupItems {
    const int16_t* items;
    int count;
};
// This captures the array's length, so a group's count always matches its list.
template <size_t N>
constexpr SceneryGroupItems group(const int16_t (&items)[N]) { return {items, static_cast<int>(N)}; }
constexpr SceneryGroupItems kGroups[kSceneryGroupCount] = {
    group(kGroup0), group(kGroup1), group(kGroup2),  group(kGroup3),  group(kGroup4),  group(kGroup5), group(kGroup6),
    group(kGroup7), group(kGroup8), group(kGroup9), group(kGroup10), group(kGroup11), group(kGroup12),
};
}  // namespace

SceneryTool::SceneryTool() { selectGroup(0); }

void SceneryTool::selectGroup(int n) {
    // n must lie in 0..12, since it is not range-checked. Selection returns to the group's first
    // item, but the flip flag is kept.
    group = n;
    items = kGroups[n].items;
    lastIndex = kGroups[n].count - 1;
    itemIndex = 0;
    type = items[0];
    flipMask = 0;
    // Bit i is set when item i may be mirrored; currentTypeFlips reads it.
    for (int i = 0; i <= lastIndex; ++i)
        if (gSceneryTypes[items[i]].flipAllowed) flipMask |= 1 << i;
}

bool SceneryTool::nextGroup() {
    // Returning false at the last group lets the editor's tool cycling move on to another tool.
    if (group >= kSceneryGroupCount - 1) return false;
    selectGroup(group + 1);
    return true;
}

bool SceneryTool::previousGroup() {
    if (group <= 0) return false;
    selectGroup(group - 1);
    return true;
}

// The first group holding the type wins. itemIndex is set after selectGroup because selectGroup
// resets it to 0.
void SceneryTool::selectType(int wanted) {
    for (int g = 0; g < kSceneryGroupCount; ++g)
        for (int i = 0; i < kGroups[g].count; ++i)
            if (kGroups[g].items[i] == wanted) {
                selectGroup(g);
                itemIndex = i;
                type = wanted;
                return;
            }
}

void SceneryTool::previousVariant() {
    // Stepping wraps both ways: before the first item comes the last.
    itemIndex = itemIndex <= 0 ? lastIndex : itemIndex - 1;
    type = items[itemIndex];
}

void SceneryTool::nextVariant() {
    itemIndex = itemIndex >= lastIndex ? 0 : itemIndex + 1;
    type = items[itemIndex];
}

int SceneryTool::capabilities() const {
    // The turn buttons apply only to a type that may mirror.
    return currentTypeFlips() ? ToolCapability::Variants | ToolCapability::Rotation : ToolCapability::Variants;
}

void SceneryTool::draw(Renderer& r, const Rect& box) const {
    const SceneryType& t = gSceneryTypes[type];
    // With an image index out of range or an unloaded image, no icon is drawn.
    if (t.image < 0 || t.image >= kSceneryImageCount || !gSceneryImages[t.image]) return;
    const Rect d = fitRectKeepAspect(box, float(static_cast<int>(t.w)), float(static_cast<int>(t.h)));
    float u1 = t.x, u2 = t.x + t.w;
    // Swapping the horizontal texel bounds mirrors the icon.
    if (flip && t.flipAllowed) std::swap(u1, u2);
    const bool ground = t.upperLayer == 0;
    // Ground-layer scenery is drawn without depth writes, which are turned back on right after.
    if (ground) r.setDepthWrite(false);
    r.drawSprite(gSceneryImages[t.image], d.x, d.y, d.x + d.w, d.y + d.h, u1, t.y, u2, t.y + t.h);
    if (ground) r.setDepthWrite(true);
}
