// The revealed hints: their arrows' icons pulsing on the hint tiles, with the odd sparkle.
#include <algorithm>

#include "core/crt_random.h"
#include "game/draw/board_art.h"
#include "game/gui_names.h"
#include "game/draw/play_drawing.h"
#include "game/effects/particle_system.h"
#include "model/arrow_piece.h"
#include "model/board.h"
#include "model/level.h"
#include "render/renderer.h"

namespace {
constexpr int kIconCell = 32;
constexpr int kFirstColourSet = 1, kLastColourSet = 8;
constexpr int kMixedSet = 7;  // an arrow for every colour sparkles in any of them
constexpr int kSparkleSize = 24;
}  // namespace

void drawHintMarkers(Renderer& r, const Level& level, const BoardArt& art, int hintDisplayTimerMs,
                     ParticleSystem* sparkles) {
    Texture* icons = art.image(GuiName::ArrowImage);
    // The double modulo keeps t in [0, 1) even for a negative timer: -250 gives 750, so 0.75.
    const float t = float(((hintDisplayTimerMs % 1000) + 1000) % 1000) / 1000.0f;
    // min(t, 1 - t) runs 0 to 0.5, so n goes from 0 to -24; t = 0.25 gives -12.
    const int n = static_cast<int>(-48.0f * std::min(t, 1.0f - t));  // 0 down to -24
    const int s = 24 - n;
    for (int i = 0; i < kMaxHints; ++i) {
        if (!(level.revealedHints & (1u << i))) continue;
        const ArrowPiece* arrow = level.hintArrow(i);
        if (!arrow || arrow->colourSet < kFirstColourSet || arrow->colourSet > kLastColourSet) continue;
        // The icon stays centred at (32, 24) of its tile: n = 0 gives offsets 20 and 12 with size
        // 24, and n = -24 gives 8 and 0 with size 48.
        const int x = level.hintX(i) * kTileUnits + ((n + 40) >> 1);
        const int y = level.hintY(i) * kTileScreenHeight + ((n + 24) >> 1);
        // The column is the direction and the row is the colour set minus one.
        const float u = float(kIconCell * (arrow->direction & 3)), v = float(kIconCell * (arrow->colourSet - 1));
        if (icons)
            r.drawSprite(icons, float(x), float(y), float(x + s), float(y + s), u, v, u + kIconCell, v + kIconCell);
        // About one frame in sixteen per hint emits a sparkle, somewhere inside the icon's square,
        // moved into screen coordinates by the board offset.
        if (sparkles && (crtRand() & 15) == 0) {
            const int sx = gBoardOffsetX + x + crtRand() % s;
            const int sy = gBoardOffsetY + y + crtRand() % s;
            // The mixed set sparkles in a random colour from 1 to 6.
            const int tint = arrow->colourSet == kMixedSet ? 1 + crtRand() % 6 : arrow->colourSet;
            sparkles->emitSparkle(sx, sy, kSparkleSize, 0, tint);
        }
    }
}
