// The selection frame around a cell and the software cursor.
#include "game/draw/board_art.h"
#include "game/draw/play_drawing.h"
#include "gui/cursor_source.h"
#include "model/board_types.h"
#include "render/renderer.h"

// Grows the rectangle by g = int(6 * pulse) on every side, then draws a 4-pixel black border
// centred on the edges with a 2-pixel white line over it. For example, pulse 0.5 gives g = 3, so a
// tile at (0, 0) is framed from (-3, -3) with size 70 x 54.
void drawCellFrame(Renderer& r, int x, int y, int w, int h, float pulse) {
    // A negative w replaces both w and h, so the h passed in is then ignored.
    if (w < 0) w = kTileUnits, h = kTileScreenHeight;
    constexpr ArgbColour kBlack = 0xFF000000, kWhite = 0xFFFFFFFF;
    // The value is truncated, not rounded, so pulse 0.99 still gives 5.
    const int g = static_cast<int>(6.0f * pulse);
    const float left = float(x - g), top = float(y - g), right = float(x + g + w), bottom = float(y + g + h);
    const float fw = float(w + 2 * g), fh = float(h + 2 * g);
    r.fillRectTinted(kBlack, left - 2, top - 2, fw + 4, 4);
    r.fillRectTinted(kBlack, right - 2, top - 2, 4, fh + 4);
    r.fillRectTinted(kBlack, left - 2, bottom - 2, fw + 4, 4);
    r.fillRectTinted(kBlack, left - 2, top - 2, 4, fh + 4);
    // The white lines go down after the black bars, so they lie on top and leave a pixel of black
    // showing on each side.
    r.fillRectTinted(kWhite, left - 1, top - 1, fw, 2);
    r.fillRectTinted(kWhite, right - 1, top - 1, 2, fh + 2);
    r.fillRectTinted(kWhite, left - 1, bottom - 1, fw + 1, 2);
    r.fillRectTinted(kWhite, left - 1, top - 1, 2, fh + 2);
}

// Nothing is drawn without a cursor sheet or a client position. A position of exactly width or
// height still passes the bounds test.
void drawCursor(Renderer& r, const BoardArt& art, CursorSource& cursor, WindowHandle window, int frame) {
    Texture* sheet = art.gameTextures[GameTexture::Cursor];
    int x = 0, y = 0;
    if (!sheet || !cursor.clientPosition(window, &x, &y)) return;
    if (x < 0 || y < 0 || x > r.width || y > r.height) return;
    constexpr int kCell = 32;
    // Frames sit side by side in one 32-pixel row. For example, frame 3 reads u 96 to 128 and v 0
    // to 32.
    const float u = float(kCell * frame);
    r.drawSprite(sheet, float(x), float(y), float(x + kCell), float(y + kCell), u, 0, u + kCell, kCell);
}
