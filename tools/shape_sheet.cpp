// Rasterises the backdrop shapes into a labelled contact sheet.
#include "tools/shape_sheet.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {
// Shape i goes at column i % 5 and row i / 5.
constexpr int kColumns = 5;
// A shape's origin is the cell centre, kCell / 2 = 2 * kShapeSheetUnit + 4 pixels from each edge.
constexpr int kCell = 4 * kShapeSheetUnit + 8;  // room for shapes reaching out to 2 units
// Coverage is the fraction of 4 x 4 = 16 samples inside the triangle.
constexpr int kSamples = 4;                      // per pixel side, for smooth edges

// 3 x 5 digits, one row per string, '#' set.
const char* const kDigits[10][5] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"}, {"###", "..#", "###", "#..", "###"},
    {"###", "..#", "###", "..#", "###"}, {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."}, {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"},
};

struct Canvas {
    ShapeSheet& sheet;
    // Interpolates each colour channel toward rgb and leaves the fourth byte untouched.
    // Coordinates must lie on the sheet. For example, 255 toward 40 at alpha 0.5 gives
    // lround(147.5) = 148.
    void blend(int x, int y, const uint8_t rgb[3], float alpha) {
        uint8_t* p = &sheet.rgba[(size_t(y) * sheet.width + x) * 4];
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::lround(p[c] + (rgb[c] - p[c]) * alpha));
    }
};

// A point is inside, or on an edge, when the three edge functions do not have mixed signs, so
// either winding works.
bool inside(const SourceTriangle& t, float x, float y) {
    const float* p = t.points;
    auto side = [&](int a, int b) {
        return (x - p[2 * b]) * (p[2 * a + 1] - p[2 * b + 1]) - (p[2 * a] - p[2 * b]) * (y - p[2 * b + 1]);
    };
    const float d1 = side(0, 1), d2 = side(1, 2), d3 = side(2, 0);
    const bool negative = d1 < 0 || d2 < 0 || d3 < 0, positive = d1 > 0 || d2 > 0 || d3 > 0;
    return !(negative && positive);
}

// Shape units map to pixels as centre + value * kShapeSheetUnit, with y growing downward. Each
// triangle blends on its own, so overlaps darken.
void drawShape(Canvas& canvas, const SourceShape& shape, int left, int top) {
    static const uint8_t kInk[3] = {40, 60, 140};
    const float cx = left + kCell / 2.0f, cy = top + kCell / 2.0f;
    for (const SourceTriangle& t : shape.triangles) {
        float minX = t.points[0], maxX = minX, minY = t.points[1], maxY = minY;
        for (int k = 1; k < 3; ++k) {
            minX = std::min(minX, t.points[2 * k]), maxX = std::max(maxX, t.points[2 * k]);
            minY = std::min(minY, t.points[2 * k + 1]), maxY = std::max(maxY, t.points[2 * k + 1]);
        }
        // The triangle's bounds in pixels limit which pixels are sampled.
        const int x0 = int(std::floor(cx + minX * kShapeSheetUnit)), x1 = int(std::ceil(cx + maxX * kShapeSheetUnit));
        const int y0 = int(std::floor(cy + minY * kShapeSheetUnit)), y1 = int(std::ceil(cy + maxY * kShapeSheetUnit));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                int covered = 0;
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        const float u = (x + (sx + 0.5f) / kSamples - cx) / kShapeSheetUnit;
                        const float v = (y + (sy + 0.5f) / kSamples - cy) / kShapeSheetUnit;
                        covered += inside(t, u, v);
                    }
                // Full coverage blends the ink only halfway into what is already there.
                if (covered > 0) canvas.blend(x, y, kInk, 0.5f * covered / (kSamples * kSamples));
            }
    }
}

// Each digit is a 3 x 5 bitmap with 3-pixel dots, spaced 12 pixels apart, starting 6 pixels in
// from the cell's top-left. Index 12 draws "1" at left+6 and "2" at left+18.
void drawLabel(Canvas& canvas, int number, int left, int top) {
    static const uint8_t kText[3] = {0, 0, 0};
    const std::string text = std::to_string(number);
    constexpr int kDot = 3;
    for (size_t i = 0; i < text.size(); ++i)
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (kDigits[text[i] - '0'][row][col] == '#')
                    for (int dy = 0; dy < kDot; ++dy)
                        for (int dx = 0; dx < kDot; ++dx)
                            canvas.blend(left + 6 + int(i) * 4 * kDot + col * kDot + dx, top + 6 + row * kDot + dy,
                                         kText, 1.0f);
}
}  // namespace

ShapeSheet drawShapeSheet(const std::vector<SourceShape>& shapes) {
    ShapeSheet sheet;
    // Rows are rounded up, so 7 shapes need 2 rows. At least one row is kept, so no shapes still
    // gives one white cell's height.
    const int rows = (static_cast<int>(shapes.size()) + kColumns - 1) / kColumns;
    sheet.width = kColumns * kCell;
    sheet.height = std::max(rows, 1) * kCell;
    // Every byte starts at 255: a white, opaque sheet.
    sheet.rgba.assign(size_t(sheet.width) * sheet.height * 4, 255);
    Canvas canvas{sheet};
    static const uint8_t kGrid[3] = {200, 200, 200}, kAxis[3] = {235, 235, 235};
    for (int i = 0; i < static_cast<int>(shapes.size()); ++i) {
        const int left = (i % kColumns) * kCell, top = (i / kColumns) * kCell;
        // The axes run one unit either side of the centre in kCell steps. Only the top and left
        // borders are drawn, and the neighbouring cells supply the lines between cells.
        for (int k = 0; k < kCell; ++k) {  // unit square and cell border
            canvas.blend(left + kCell / 2 - kShapeSheetUnit + k * 2 * kShapeSheetUnit / kCell, top + kCell / 2, kAxis, 1);
            canvas.blend(left + kCell / 2, top + kCell / 2 - kShapeSheetUnit + k * 2 * kShapeSheetUnit / kCell, kAxis, 1);
            canvas.blend(left + k, top, kGrid, 1), canvas.blend(left, top + k, kGrid, 1);
        }
        // The guides are drawn before the shape and label, so the ink blends over them.
        drawShape(canvas, shapes[i], left, top);
        drawLabel(canvas, i, left, top);
    }
    return sheet;
}
