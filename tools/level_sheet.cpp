// corvanel-level-sheet ARCHIVE OUT.png: a thumbnail of every built-in level of the archive,
// under its bank and name, drawn by the game's level thumbnail on an offscreen OpenGL context,
// so that the levels can be reviewed without playing them. With --board BANK LEVEL it draws
// that one level's board with its scenery instead (bank 14 is the timed bank).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "game/data/game_data.h"
#include "game/draw/board_art.h"
#include "game/draw/level_drawing.h"
#include "game/draw/scenery_catalogue_fill.h"
#include "gui/resource_set.h"
#include "model/board.h"
#include "model/car.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "render/bitmap_font.h"
#include "render/opengl/gl_api.h"
#include "render/opengl/host/osmesa_context.h"
#include "render/opengl/opengl_renderer.h"
#include "tools/art_pixels.h"

namespace {

// drawBankRow draws at most this many levels of a bank, so a longer built-in bank shows only its
// first ten; only the timed bank is cut into rows of ten below.
constexpr int kColumns = 10;                   // a bank's levels side by side
constexpr float kCellW = 16, kCellH = 12;      // a quarter of a tile
// The thumbnail cells are 16 x 12 pixels, so 128 = 8 x 16 and 108 = 9 x 12.
constexpr int kThumbW = 128, kThumbH = 108;    // 8 x 9 cells
constexpr int kGap = 10, kBankLabel = 18, kNameLabel = 16;
// One frame per bank row: 18 + 108 + 16 + 10 = 152 pixels high, and the offscreen context is
// created at exactly this size.
constexpr int kRowH = kBankLabel + kThumbH + kNameLabel + kGap;
// 10 + 10 x (128 + 10) = 1390 pixels: one gap before the first column and one after each
// thumbnail.
constexpr int kWidth = kGap + kColumns * (kThumbW + kGap);
constexpr ArgbColour kBackground = 0xFF2B3A42, kCellBackground = 0xFF6E8B5A, kText = 0xFFFFFFFF;
constexpr int kFont = 1;

// One bank's row: its name, then each level's thumbnail with its name and rating below.
void drawBankRow(OpenGLRenderer& r, BitmapFont* font, const std::string& title, const LevelBank& bank,
                 int firstIndex) {
    // Every row starts from a frame cleared to the background; the caller reads it back with
    // appendFrame and only then ends the frame.
    r.beginFrame(nullptr, kBackground, kClearColour | kClearDepth);
    r.clearFrame(nullptr, kBackground, kClearColour | kClearDepth);
    r.resetViewport();
    r.resetState(kWidth, kRowH);
    const BoardArt art = loadedBoardArt();
    if (font) font->drawTextScaledTinted(&r, kText, title.c_str(), kGap, 2, 0.8f, -1);
    for (int i = 0; i < bank.levelCount && i < kColumns; ++i) {
        const Level& level = *bank.levels[i];
        // Column i starts at 10 + 138 i (10, 148, 286 and so on), and the thumbnail sits just
        // under the bank label.
        const float x = float(kGap + i * (kThumbW + kGap)), y = float(kBankLabel);
        r.fillRectTinted(kCellBackground, x, y, kThumbW, kThumbH);
        drawLevelThumbnail(r, level, art, x, y, kCellW, kCellH);
        // firstIndex shifts the numbering, so the timed bank's second row is labelled from 10
        // rather than from 0.
        const std::string name = std::to_string(firstIndex + i) + " " + level.name.text() + " (" + std::to_string(level.rating) + ")";
        if (font) font->drawTextScaledTinted(&r, kText, name.c_str(), x, y + kThumbH + 1, 0.6f, -1);
    }
}

// The frame as top-down rows, appended to the picture.
void appendFrame(ArtPixels* picture) {
    // Tightly packed RGBA: with a pack alignment of 4 and 4-byte pixels, no padding is added to
    // any row.
    std::vector<uint8_t> bottomUp(size_t(kWidth) * kRowH * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, kWidth, kRowH, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    // The new band starts at the old height; the width never changes, so the resize leaves the
    // rows already appended where they are.
    const int top = picture->height;
    picture->height += kRowH;
    picture->rgba.resize(size_t(picture->width) * picture->height * 4);
    // OpenGL returns the bottom row first, so read row kRowH - 1 - y becomes picture row top + y.
    for (int y = 0; y < kRowH; ++y)
        std::copy_n(&bottomUp[size_t(kRowH - 1 - y) * kWidth * 4], kWidth * 4, picture->at(0, top + y));
}

// One level's board as the game lays it out: road tiles, decorations, car-ports and lamps.
constexpr int kBoardW = 512, kBoardH = 432;

bool drawBoard(OpenGLRenderer& r, const char* out, Level& level) {
    setCurrentLevel(&level, true);
    const BoardArt art = loadedBoardArt();
    r.beginFrame(nullptr, kCellBackground, kClearColour | kClearDepth);
    r.clearFrame(nullptr, kCellBackground, kClearColour | kClearDepth);
    r.resetViewport();
    r.resetState(kBoardW, kBoardH);
    drawLevelBoard(r, level, art, nullptr);
    SceneryFrameLists lists;
    // The scenery, the objects, the upper scenery and the lamp glows are drawn in board
    // coordinates; the shift is undone after the glows.
    r.translate(float(gBoardOffsetX), float(gBoardOffsetY));
    const bool wasDeferring = r.deferQuads;
    // The scenery goes in with depth writes off and quads deferred. The objects then draw at once
    // with depth writes on, and the upper scenery is deferred again. Each deferred pass restores
    // the earlier deferQuads setting, and all deferred quads are flushed before the lamp glows.
    r.setDepthWrite(false);
    r.deferQuads = true;
    drawLevelScenery(r, level, art, lists);
    r.setDepthWrite(true);
    r.deferQuads = wasDeferring;
    drawLevelObjects(r, level, art);
    r.deferQuads = true;
    drawLevelUpperScenery(r, art, lists);
    r.deferQuads = wasDeferring;
    r.flushDeferredQuads();
    drawLevelLampGlows(r, art, lists, 2.5f);
    r.translate(-float(gBoardOffsetX), -float(gBoardOffsetY));
    // The frame is read back and flipped top-down as appendFrame does, before endFrame is called.
    ArtPixels picture(kBoardW, kBoardH);
    std::vector<uint8_t> bottomUp(picture.rgba.size());
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, kBoardW, kBoardH, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    for (int y = 0; y < kBoardH; ++y)
        std::copy_n(&bottomUp[size_t(kBoardH - 1 - y) * kBoardW * 4], kBoardW * 4, picture.at(0, y));
    r.endFrame();
    std::string error;
    // The error text is dropped here, so a board that fails to write only gives status 1.
    return writeArtPng(out, picture, &error);
}

}  // namespace

int main(int argc, char** argv) {
    // The board form needs exactly five arguments with --board third: ARCHIVE OUT.png --board BANK
    // LEVEL.
    const bool board = argc == 6 && std::string(argv[3]) == "--board";
    if (argc != 3 && !board) {
        std::fprintf(stderr, "usage: corvanel-level-sheet ARCHIVE OUT.png [--board BANK LEVEL]\n");
        return 2;
    }
    if (board) {
        OpenGLRenderer r(kBoardW, kBoardH, std::make_unique<OsMesaContext>(kBoardW, kBoardH));
        if (!r.createDevice()) return 1;
        r.makeCurrent();
        allocateBoard();
        allocateCarPool();
        const int b = std::atoi(argv[4]), i = std::atoi(argv[5]);
        bool drawn = false;
        if (loadGameDataFrom(argv[1])) {
            // Any bank number from gBuiltInBankCount upward selects the timed bank.
            LevelBank* bank = b < gBuiltInBankCount ? gBuiltInBanks[b] : gTimedModeBank;
            // A negative result from fillSceneryCatalogue counts as success here, as it does in
            // the sheet path below.
            if (i >= 0 && i < bank->levelCount && fillSceneryCatalogue(*gGuiResources) < 0)
                drawn = drawBoard(r, argv[2], *bank->levels[i]);
        }
        freeGameData();
        freeCarPool();
        freeBoard();
        r.releaseDevice();
        return drawn ? 0 : 1;
    }
    OpenGLRenderer r(kWidth, kRowH, std::make_unique<OsMesaContext>(kWidth, kRowH));
    if (!r.createDevice()) {
        std::fprintf(stderr, "corvanel-level-sheet: no offscreen OpenGL context\n");
        return 1;
    }
    r.makeCurrent();
    allocateBoard();
    int status = 0;
    if (!loadGameDataFrom(argv[1]) || fillSceneryCatalogue(*gGuiResources) >= 0) {
        std::fprintf(stderr, "corvanel-level-sheet: %s: the game data does not load\n", argv[1]);
        status = 1;
    } else {
        BitmapFont* font = gGuiResources->fonts.at(kFont);
        // The picture starts with no rows, and each appendFrame adds one band kRowH high.
        ArtPixels picture(kWidth, 0);
        for (int b = 0; b < gBuiltInBankCount; ++b) {
            const LevelBank& bank = *gBuiltInBanks[b];
            drawBankRow(r, font, "Bank " + std::to_string(b) + ": " + bank.name.text(), bank, 0);
            appendFrame(&picture);
            r.endFrame();
        }
        // The timed bank in rows of ten.
        LevelBank& timed = *gTimedModeBank;
        for (int first = 0; first < timed.levelCount; first += kColumns) {
            // A bank that borrows up to ten of the timed bank's level pointers, so that
            // drawBankRow can draw them as one row.
            LevelBank part;
            part.levelCount = std::min(kColumns, timed.levelCount - first);
            for (int i = 0; i < part.levelCount; ++i) part.levels[i] = timed.levels[first + i];
            drawBankRow(r, font, first == 0 ? "Timed levels" : "", part, first);
            // The borrowed pointers are cleared so that part holds none of them when it goes out
            // of scope.
            for (int i = 0; i < part.levelCount; ++i) part.levels[i] = nullptr;  // they stay the timed bank's
            part.levelCount = 0;
            appendFrame(&picture);
            r.endFrame();
        }
        std::string error;
        if (!writeArtPng(argv[2], picture, &error)) {
            std::fprintf(stderr, "corvanel-level-sheet: %s: %s\n", argv[2], error.c_str());
            status = 1;
        }
    }
    freeGameData();
    freeBoard();
    r.releaseDevice();
    return status;
}
