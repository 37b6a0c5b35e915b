// What the board shows under the pointer while the player places things: the junctions a
// carried arrow may drop on and the arrow itself, and the editor tools' ghosts and frames.
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/core/press_gate.h"
#include "game/draw/board_overlays.h"
#include "game/draw/level_drawing.h"
#include "game/draw/play_drawing.h"
#include "game/editor/editor_tool.h"
#include "game/gui_names.h"
#include "game/play/board_arrows.h"
#include "game/play/board_geometry.h"
#include "game/play/puzzle_globals.h"
#include "gui/gui_element.h"
#include "gui/input_state.h"
#include "model/arrow_piece.h"
#include "model/board.h"
#include "model/level.h"
#include "model/scenery_catalogue.h"
#include "render/deferred_quad.h"
#include "render/renderer.h"

namespace {
constexpr float kOverlayDepth = 0.1f;  // in front of the board and the interface
constexpr ArgbColour kHighlightTint = 0xFFC0C0C0;
constexpr ArgbColour kOpaqueWhite = 0xFFFFFFFF;
constexpr float kHighlightSourceX = 192.0f;
constexpr float kArrowCell = 32.0f;
constexpr int kArrowInsetX = 16, kArrowInsetY = 8;  // the arrow's place within its tile
constexpr int kGhostAreaHeight = 442;               // down to the interface strip
constexpr int kCarPortGhostW = 64, kCarPortGhostH = 58;
constexpr int kSprayShopGhostW = 83, kSprayShopEastWestH = 63, kSprayShopNorthSouthH = 55;
constexpr int kGroundGhostDepthOffset = 64;

bool onPlayfield(int x, int y) { return x >= 0 && x < kPlayfieldWidth && y >= 0 && y < kPlayfieldHeight; }
bool inGhostArea(int x, int y) { return x >= 0 && x < kPlayfieldWidth && y >= 0 && y < kGhostAreaHeight; }
bool outlinesWanted() {
    constexpr int kBoth = HeldKey::Shift | HeldKey::Ctrl;
    return (gInput->heldKeys & kBoth) == kBoth;
}

void frameTile(Renderer& r, int column, int row) {
    drawCellFrame(r, column * kTileUnits, row * kTileScreenHeight, -1, -1, gPulse);
}

// Draws inside the playfield only, so that a ghost near the edge stays off the interface.
template <typename Draw>
void clippedToGhostArea(Renderer& r, Draw draw) {
    IntRect saved{};
    r.getClipRect(&saved);
    r.setClipRect(0, 0, kPlayfieldWidth, kGhostAreaHeight);
    draw();
    r.setClipRect(saved.x, saved.y, saved.w, saved.h);
}

// Road tiles and objects are placed a tile at a time: the tile under the pointer is framed and
// the item shown half transparent in it, where it would go.
void drawTileToolGhost(Renderer& r, const EditorTool* tool, int x, int y) {
    int column, row;
    if (!boardTileAt(x, y, &column, &row)) return;
    frameTile(r, column, row);
    int w = kTileUnits, h = kTileScreenHeight;
    if (tool == &gObjectTool) {
        const int d = gObjectTool.direction;
        const bool onEastWestRoad = d == Direction::North || d == Direction::South;
        w = gObjectTool.carPortMode ? kCarPortGhostW : kSprayShopGhostW;
        h = gObjectTool.carPortMode ? kCarPortGhostH : onEastWestRoad ? kSprayShopEastWestH : kSprayShopNorthSouthH;
    }
    const int centreX = column * kTileUnits + kTileUnits / 2, centreY = row * kTileScreenHeight + kTileScreenHeight / 2;
    const Rect box{float(centreX - w / 2), float(centreY - h / 2), float(w), float(h)};
    clippedToGhostArea(r, [&] {
        const bool wasGhost = r.globalAlpha != 255;  // setGhostMode answers the new state
        r.setGhostMode(true);
        tool->draw(r, box);
        r.setGhostMode(wasGhost);
    });
}

// The decoration the scenery tool would drop, at its catalogue size where it would stand.
void drawSceneryGhost(Renderer& r, int x, int y) {
    const SceneryType& type = gSceneryTypes[gSceneryTool.type];
    const int w = static_cast<int>(type.w), h = static_cast<int>(type.h);
    const int top = y - (h >> 1);  // a drop keeps the bottom edge this ghost shows
    r.setDepth(type.upperLayer ? float(kDeferredDepthBase - (top + h)) : float(top + h + kGroundGhostDepthOffset));
    clippedToGhostArea(r, [&] { gSceneryTool.draw(r, Rect{float(x - w / 2), float(top), float(w), float(h)}); });
}

void frameSceneryUnder(Renderer& r, const Level& level, int x, int y) {
    int type, px, py;
    level.sceneryAt(x, y, &type, &px, &py);
    if (type < 0) return;
    const SceneryType& sprite = gSceneryTypes[type];
    const int h = static_cast<int>(sprite.h);
    drawCellFrame(r, sceneryLeft(sprite, px), py - h, static_cast<int>(sprite.w), h, gPulse);
}
}  // namespace

void Game::drawPlacementOverlay(Renderer& r) {
    if (!elements.boardPanel->hasFlags(ElementFlag::Enabled) || gGameState != GameState::Planning || !gCurrentLevel)
        return;
    // A dialog over the board takes the pointer: nothing it does lands on the board, no tool
    // shows where a press would go, and the overlay is drawn after the interface, so it would
    // lie over the dialog.
    if (frontDialog()) return;
    const Level& level = *gCurrentLevel;
    const int x = gInput->mouseX - gBoardOffsetX, y = gInput->mouseY - gBoardOffsetY;
    if (carryingArrow()) {
        if (gCarriedArrow) drawCarriedArrow(r, level, x, y);
        return;
    }
    if (!gEditorMode) return;
    r.setDepth(kOverlayDepth);
    const EditorTool* tool = dragTool ? dragTool : currentEditorTool();
    if ((tool == &gRoadTileTool || tool == &gObjectTool) && onPlayfield(x, y)) drawTileToolGhost(r, tool, x, y);
    if (tool != &gSceneryTool || !inGhostArea(x, y)) return;
    if (outlinesWanted()) drawLevelSceneryOutlines(r, level);
    if (dragTool == &gSceneryTool) drawSceneryGhost(r, x, y);
    else if (!outlinesWanted()) frameSceneryUnder(r, level, x, y);
}

// Every junction blinks where an arrow may go; the one under the pointer is framed with the
// route a car the arrow admits would take from it, and the arrow follows the pointer.
void Game::drawCarriedArrow(Renderer& r, const Level& level, int x, int y) {
    r.setDepth(kOverlayDepth);
    r.translate(float(gBoardOffsetX), float(gBoardOffsetY));
    Texture* highlights = boardArt.image(GuiName::BoardOverlayImage);
    const Rect highlight{kHighlightSourceX, float(gBlinkPhase) * kArrowCell, kArrowCell, kArrowCell};
    for (int row = 0; row < kBoardRows; ++row)
        for (int column = 0; column < kBoardColumns; ++column) {
            if (!highlights || !isJunctionTile(level.tiles[row * kBoardColumns + column])) continue;
            const Rect dest{float(column * kTileUnits + kArrowInsetX), float(row * kTileScreenHeight + kArrowInsetY),
                            kArrowCell, kArrowCell};
            r.drawSpritePartTinted(highlights, kHighlightTint, &dest, &highlight);
        }
    int column, row;
    const bool overJunction = onPlayfield(x, y) && boardTileAt(x, y, &column, &row) &&
                              isJunctionTile(level.tiles[row * kBoardColumns + column]);
    if (overJunction) {
        frameTile(r, column, row);
        // The preview places itself by the board offsets.
        r.translate(-float(gBoardOffsetX), -float(gBoardOffsetY));
        drawRoutePreview(r, gCarriedArrow->direction, gCarriedArrow->colourSet);
        r.translate(float(gBoardOffsetX), float(gBoardOffsetY));
    }
    Texture* icons = boardArt.image(GuiName::ArrowImage);
    Rect source;
    if (icons && arrowSource(gCarriedArrow->direction, gCarriedArrow->colourSet, &source)) {
        const Rect dest{float(x) - kArrowCell / 2, float(y) - kArrowCell / 2, kArrowCell, kArrowCell};
        r.drawSpritePartTinted(icons, kOpaqueWhite, &dest, &source);  // opaque whatever alpha the interface left
    }
    r.translate(-float(gBoardOffsetX), -float(gBoardOffsetY));
}
