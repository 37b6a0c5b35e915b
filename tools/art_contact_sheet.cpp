// Lays the sheets out in rows on a checkerboard and labels cells and rectangles with a 3 x 5 font.
#include "tools/art_contact_sheet.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {
// Draws a contact sheet. Each sheet's picture is placed left to right in rows no wider than
// kMaxRowWidth, over an 8-pixel checkerboard and under a title label. Its cells and interface
// rectangles are then outlined and numbered with the built-in 3 x 5 font. fill clips to the
// picture and writes colours rather than blending them; only the sheet pictures are composited,
// with drawArtOver.
constexpr int kMaxRowWidth = 1200;
constexpr int kGap = 12;
constexpr int kLabelHeight = 10;

// 3 x 5 glyphs, one row of 3 bits per byte, top row first.
struct Glyph {
    char ch;
    // Bit 4 is the left column and bit 1 the right: '1' is {2, 6, 2, 2, 7}.
    uint8_t rows[5];
};
// Only capitals, digits and four marks are drawn; any other character is left blank but still
// takes its 4-pixel advance.
constexpr Glyph kGlyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 3, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
    {'C', {7, 4, 4, 4, 7}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}},
    {'G', {7, 4, 5, 5, 7}}, {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 7}},
    {'K', {5, 5, 6, 5, 5}}, {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}},
    {'O', {7, 5, 5, 5, 7}}, {'P', {7, 5, 7, 4, 4}}, {'Q', {7, 5, 5, 7, 1}}, {'R', {6, 5, 6, 5, 5}},
    {'S', {7, 4, 7, 1, 7}}, {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}},
    {'W', {5, 5, 7, 7, 5}}, {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}},
    {' ', {0, 0, 0, 0, 0}}, {'_', {0, 0, 0, 0, 7}}, {'-', {0, 0, 7, 0, 0}}, {'.', {0, 0, 0, 0, 2}},
};

void fill(ArtPixels* p, int x0, int y0, int w, int h, uint32_t argb) {
    for (int y = std::max(0, y0); y < std::min(p->height, y0 + h); ++y)
        for (int x = std::max(0, x0); x < std::min(p->width, x0 + w); ++x) {
            uint8_t* t = p->at(x, y);
            // argb is packed as 0xAARRGGBB and stored as R, G, B, A bytes, so 0xE0000000 is black
            // at alpha 0xE0.
            t[0] = uint8_t(argb >> 16), t[1] = uint8_t(argb >> 8), t[2] = uint8_t(argb), t[3] = uint8_t(argb >> 24);
        }
}

void outline(ArtPixels* p, int x, int y, int w, int h, uint32_t argb) {
    fill(p, x, y, w, 1, argb);
    fill(p, x, y + h - 1, w, 1, argb);
    fill(p, x, y, 1, h, argb);
    fill(p, x + w - 1, y, 1, h, argb);
}

// Text on a dark box, so that it reads on any picture.
void label(ArtPixels* p, int x, int y, const std::string& text, uint32_t argb) {
    // Each glyph advances 4 pixels, 3 wide plus a gap, inside a 1-pixel margin, so the box is 4 x
    // length + 1 wide and 5 + 2 high.
    fill(p, x, y, int(text.size()) * 4 + 1, 7, 0xE0000000);
    for (size_t i = 0; i < text.size(); ++i)
        for (const Glyph& g : kGlyphs)
            if (g.ch == text[i])
                for (int r = 0; r < 5; ++r)
                    for (int c = 0; c < 3; ++c)
                        if (g.rows[r] & (4 >> c)) fill(p, x + 1 + int(i) * 4 + c, y + 1 + r, 1, 1, argb);
}
}  // namespace

ArtPixels makeContactSheet(const std::vector<ArtSheet>& sheets, const std::vector<ArtPixels>& pictures,
                           const std::vector<ArtRect>& rects) {
    // Place every sheet: left to right, a new row when the row is full.
    std::vector<std::pair<int, int>> places;
    int x = kGap, y = kGap, rowHeight = 0, width = 0;
    for (const ArtSheet& s : sheets) {
        // Only a sheet that is not first in its row wraps, so one wider than the row still sits
        // alone on one. With two 700-wide sheets the first ends at x = 724, and 724 + 700 > 1200
        // moves the second down.
        if (x > kGap && x + s.width > kMaxRowWidth) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        // The stored place is the picture's top-left; the title label takes the kLabelHeight
        // pixels above it.
        places.push_back({x, y + kLabelHeight});
        rowHeight = std::max(rowHeight, s.height + kLabelHeight);
        x += s.width + kGap;
        width = std::max(width, x);
    }
    ArtPixels out(width, y + rowHeight + kGap);
    fill(&out, 0, 0, out.width, out.height, 0xFF303438);
    for (size_t i = 0; i < sheets.size(); ++i) {
        const ArtSheet& s = sheets[i];
        const auto [sx, sy] = places[i];
        for (int cy = 0; cy < s.height; cy += 8)  // checkerboard: transparency shows
            for (int cx = 0; cx < s.width; cx += 8)
                fill(&out, sx + cx, sy + cy, std::min(8, s.width - cx), std::min(8, s.height - cy),
                     ((cx + cy) / 8) % 2 ? 0xFF9AA0A6 : 0xFF7E848A);
        drawArtOver(&out, pictures[i], sx, sy);
        std::string title = (s.role == "image" ? "IMAGE " : "ENTRY ") + std::to_string(s.number) + " " +
                            s.file.substr(0, s.file.rfind('.'));
        // Upper case because the font has no lower-case glyphs.
        for (char& ch : title) ch = char(std::toupper(static_cast<unsigned char>(ch)));
        label(&out, sx, sy - kLabelHeight, title, 0xFFFFFF60);
        for (const ArtCells& c : s.cells)
            for (int k = 0; k < c.count; ++k) {
                // Cells fill row by row: with 4 columns, k = 5 is column 1 of row 1 and is
                // numbered first + 5.
                const int cx = sx + c.x + (k % c.columns) * c.w, cy = sy + c.y + (k / c.columns) * c.h;
                outline(&out, cx, cy, c.w, c.h, 0x8060E0FF);
                label(&out, cx + 1, cy + 1, std::to_string(c.first + k), 0xFF80F0FF);
            }
        for (int r : s.rects) {
            if (r < 0 || r >= int(rects.size())) continue;
            const ArtRect& a = rects[size_t(r)];
            outline(&out, sx + a.x, sy + a.y, a.w, a.h, 0xC0FF40C0);
            // Lifted 8 from the bottom so the 7-pixel box sits just inside the rectangle's lower
            // edge, or at its top when the rectangle is shorter.
            label(&out, sx + a.x + 1, sy + a.y + std::max(0, a.h - 8), "R" + std::to_string(r), 0xFFFF90E0);
        }
    }
    return out;
}
