// The decoration passes: ground decorations and overhead pieces, the upper layer among the
// cars, and the editor's outlines.
#include "game/draw/board_art.h"
#include "game/draw/decoration_sprite.h"
#include "game/draw/level_drawing.h"
#include "model/level.h"
#include "render/deferred_quad.h"
#include "render/renderer.h"

namespace {
constexpr float kGroundDepthBase = 704.0f;  // ground decorations sort 64 rows behind the cars
constexpr float kOverheadDepth = 64.0f;     // nearer than any car or upper decoration

Texture* sheetOf(const BoardArt& art, const SceneryType& t) {
    return t.image >= 0 && t.image < kSceneryImageCount ? art.sceneryImages[t.image] : nullptr;
}

// Each point on the layer depthBase - y, or all on the layer already set.
enum class Layer { ByBottomEdge, Kept };

void drawGroup(Renderer& r, const BoardArt& art, const SceneryGroup& group, float depthBase, Layer layer,
               bool groundRule) {
    const SceneryType& type = gSceneryTypes[group.type];
    Texture* sheet = sheetOf(art, type);
    if (!sheet) return;
    for (int i = 0; i < group.count; ++i) {
        const SceneryPoint p = group.points[i];
        const DecorationSprite s = decorationSprite(type, p.x, p.y, groundRule);
        if (layer == Layer::ByBottomEdge) r.setDepth(depthBase - float(p.y));
        r.drawSprite(sheet, s.x1, s.y1, s.x2, s.y2, s.u1, s.v1, s.u2, s.v2);
    }
}
}  // namespace

void drawLevelScenery(Renderer& r, const Level& level, const BoardArt& art, SceneryFrameLists& lists) {
    lists = SceneryFrameLists{};
    lists.level = &level;
    const SceneryGroup* overhead[kSceneryTypeCount];
    int overheadCount = 0;
    for (int g = 0; g < level.sceneryGroupCount; ++g) {
        const SceneryGroup& group = *level.sceneryGroups[g];
        if (group.type >= kSceneryTypeCount) continue;
        if (gSceneryTypes[group.type].upperLayer) {
            lists.upper[lists.upperCount++] = &group;
            if (isLampSceneryType(group.type)) lists.lamps[lists.lampCount++] = &group;
        } else if (isOverheadSceneryType(group.type)) {
            overhead[overheadCount++] = &group;
        } else {
            drawGroup(r, art, group, kGroundDepthBase, Layer::ByBottomEdge, true);
        }
    }
    r.flushDeferredQuads();  // the ground lies under everything drawn later
    // Overhead pieces are drawn at once and write depth, or the cars queued later would
    // cover them; fully transparent texels are dropped by the alpha test and write nothing.
    const bool wasDeferring = r.deferQuads;
    r.deferQuads = false;
    r.setDepthWrite(true);
    r.setDepth(kOverheadDepth);
    for (int i = 0; i < overheadCount; ++i) drawGroup(r, art, *overhead[i], 0, Layer::Kept, false);
    r.setDepthWrite(false);
    r.deferQuads = wasDeferring;
}

void drawLevelUpperScenery(Renderer& r, const BoardArt& art, const SceneryFrameLists& lists) {
    const bool wasDeferring = r.deferQuads;
    r.deferQuads = true;
    for (int i = 0; i < lists.upperCount; ++i) drawGroup(r, art, *lists.upper[i], kDeferredDepthBase, Layer::ByBottomEdge, false);
    r.deferQuads = wasDeferring;
}

void drawTileOutline(Renderer& r, int x, int y, int w, int h) {
    if (w < 0) w = kTileUnits, h = kTileScreenHeight;
    constexpr ArgbColour kBlack = 0xFF000000, kRed = 0xFFFF0000;
    const float fx = float(x), fy = float(y), fw = float(w), fh = float(h);
    r.fillRectTinted(kBlack, fx - 2, fy - 2, fw + 4, 4);
    r.fillRectTinted(kBlack, fx + fw - 2, fy - 2, 4, fh + 4);
    r.fillRectTinted(kBlack, fx - 2, fy + fh - 2, fw + 4, 4);
    r.fillRectTinted(kBlack, fx - 2, fy - 2, 4, fh + 4);
    r.fillRectTinted(kRed, fx - 1, fy - 1, fw, 2);
    r.fillRectTinted(kRed, fx + fw - 1, fy - 1, 2, fh + 2);
    r.fillRectTinted(kRed, fx - 1, fy + fh - 1, fw + 1, 2);
    r.fillRectTinted(kRed, fx - 1, fy - 1, 2, fh + 2);
}

void drawLevelSceneryOutlines(Renderer& r, const Level& level) {
    for (int g = 0; g < level.sceneryGroupCount; ++g) {
        const SceneryGroup& group = *level.sceneryGroups[g];
        if (group.type >= kSceneryTypeCount) continue;
        const SceneryType& type = gSceneryTypes[group.type];
        const int w = static_cast<int>(type.w), h = static_cast<int>(type.h);
        for (int i = 0; i < group.count; ++i)
            drawTileOutline(r, sceneryLeft(type, group.points[i].x), group.points[i].y - h, w, h);
    }
}
