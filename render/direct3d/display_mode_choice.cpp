// Display-mode scoring and the back-buffer and depth formats that go with a mode.
#include "render/direct3d/display_mode_choice.h"

namespace {
// A row ranks formats for each requested depth, the closest match scoring 4; formats or bit counts
// outside the table score 0.
int formatBonus(SurfaceFormat format, int bits) {
    struct Row {
        SurfaceFormat format;
        int bonus16, bonus24, bonus32;
    };
    static constexpr Row kRows[] = {
        {SurfaceFormat::R8G8B8, 1, 4, 3},   {SurfaceFormat::A8R8G8B8, 1, 3, 4},
        {SurfaceFormat::X8R8G8B8, 1, 3, 4}, {SurfaceFormat::R5G6B5, 4, 0, 0},
        {SurfaceFormat::X1R5G5B5, 3, 0, 0}, {SurfaceFormat::A1R5G5B5, 3, 0, 0},
        {SurfaceFormat::A4R4G4B4, 2, 0, 0},
    };
    for (const Row& row : kRows) {
        if (row.format != format) continue;
        switch (bits) {
            case 16: return row.bonus16;
            case 24: return row.bonus24;
            case 32: return row.bonus32;
            default: return 0;
        }
    }
    return 0;
}
}  // namespace

int displayModeScore(const DisplayModeDesc& mode, const ModeRequest& request) {
    int score = formatBonus(mode.format, request.bits);
    // Example: 640 x 480, 16 bits, 60 Hz against a matching R5G6B5 mode at 60 Hz scores 4 + 4 + 4
    // + 2 = 14; the same mode in X8R8G8B8 scores 1 + 4 + 4 + 2 = 11.
    if (mode.width == request.width) score += 4;
    if (mode.height == request.height) score += 4;
    // A mode reporting 0 Hz earns this only when the request is also 0.
    if (mode.refreshRate >= request.refreshRate) score += 2;
    return score;
}

int chooseFullScreenMode(const DisplayModeDesc* modes, int count, const ModeRequest& request) {
    int best = -1;
    // Starting at 0 with a strict greater-than means a mode scoring 0 is never chosen and ties
    // keep the earlier index; a count of 0 or less gives -1.
    int bestScore = 0;
    for (int i = 0; i < count; ++i) {
        const int score = displayModeScore(modes[i], request);
        if (score > bestScore) {
            best = i;
            bestScore = score;
        }
    }
    return best;
}

// X4R4G4B4 is accepted here though formatBonus has no row for it, so a full-screen mode in it
// earns no format bonus.
bool isWindowedBackBufferFormat(SurfaceFormat format) {
    switch (format) {
        case SurfaceFormat::R8G8B8:
        case SurfaceFormat::A8R8G8B8:
        case SurfaceFormat::X8R8G8B8:
        case SurfaceFormat::R5G6B5:
        case SurfaceFormat::X1R5G5B5:
        case SurfaceFormat::A1R5G5B5:
        case SurfaceFormat::A4R4G4B4:
        case SurfaceFormat::X4R4G4B4:
            return true;
        default:
            return false;
    }
}

// Unknown and every 16-bit format fall to D16.
SurfaceFormat depthFormatForBackBuffer(SurfaceFormat backBuffer) {
    switch (backBuffer) {
        case SurfaceFormat::R8G8B8:
        case SurfaceFormat::A8R8G8B8:
        case SurfaceFormat::X8R8G8B8:
            return SurfaceFormat::D24S8;
        default:
            return SurfaceFormat::D16;
    }
}

bool depthFormatHasStencil(SurfaceFormat depthFormat) { return depthFormat == SurfaceFormat::D24S8; }
