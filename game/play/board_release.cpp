// Drops on the board: a carried arrow onto a junction (or back to the toolbar), and the
// editor's tools stamping their item at each press.
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/core/message_box.h"
#include "game/data/game_constants.h"
#include "game/data/game_data.h"
#include "game/editor/editor_tool.h"
#include "game/gui_names.h"
#include "game/play/board_arrows.h"
#include "game/play/board_geometry.h"
#include "game/play/play_sounds.h"
#include "game/play/puzzle_globals.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/input_state.h"
#include "gui/resource_set.h"
#include "gui/transition_player.h"
#include "model/board.h"
#include "model/level.h"
#include "model/scenery_catalogue.h"

namespace {
// These match board_press.cpp: pick and place steps alternate between 14 and 13.
constexpr int kWindowHeight = 480;
constexpr int kTutorialPlaceStep = 13;
constexpr int kTutorialPickStep = 14;

void consumeLeftPress() { gInput->pressedButtons &= ~MouseButton::Left; }

// The reference lets callers clear the cell through it.
LevelObjectHeader*& gridAt(int column, int row) { return gObjectGrid[row * kBoardColumns + column]; }

// Empties the tile of whatever object stands on it: an arrow goes back to the toolbar (with
// the tile's hint, since what comes next takes no arrow), a car-port or spray-shop is removed
// with its road.
void clearObjectOn(Level& level, int column, int row) {
    // The hint goes first, whatever stands on the tile.
    level.removeHint(level.hintAt(column, row));
    LevelObjectHeader* object = gridAt(column, row);
    if (!object || !object->isOnTile(column, row)) return;
    if (object->kind == ObjectKind::Arrow) {
        // An arrow stays in the level and goes back to the toolbar; its tile keeps its road.
        returnArrowToToolbar(*static_cast<ArrowPiece*>(object));
        return;
    }
    // The grid entry is cleared before removal, so the cell never points at a removed object.
    gridAt(column, row) = nullptr;
    if (object->kind == ObjectKind::CarPort) level.removeCarPort(static_cast<CarPort*>(object));
    else level.removeSprayShop(static_cast<SprayShop*>(object));
    level.tiles[row * kBoardColumns + column] = kTileEmpty;
}
}  // namespace

void Game::onBoardRelease() {
    // Nothing happens without a drag tool, which a press sets.
    if (!elements.boardPanel->hasFlags(ElementFlag::Enabled) || !gCurrentLevel || !dragTool) return;
    const int bx = gInput->mouseX - gBoardOffsetX, by = gInput->mouseY - gBoardOffsetY;
    if (dragTool == &gArrowDragTool) {
        dropCarriedArrow(bx, by);
        return;
    }
    Level& level = *gCurrentLevel;
    if (dragTool == &gSceneryTool) {
        // The bounds are screen coordinates over the whole window, toolbar strip included.
        if (gInput->mouseX < 0 || gInput->mouseX >= kPlayfieldWidth || gInput->mouseY < 0 ||
            gInput->mouseY >= kWindowHeight)
            return;
        playBoardSound(PlaySound::Placed);
        consumeLeftPress();
        const SceneryType& type = gSceneryTypes[gSceneryTool.type];
        const int h = static_cast<int>(type.h);
        // The point is stored flipped, as a negative x, only when the type allows flipping.
        const int x = gSceneryTool.flip && type.flipAllowed ? -bx : bx;
        // y is moved down by half the height rounded up; h = 7 gives (7 >> 1) + (7 & 1) = 4, so
        // the point is stored at by + 4.
        level.addSceneryPoint(gSceneryTool.type, x, by + (h >> 1) + (h & 1));
        restartLevel(false);
        return;
    }
    int column, row;
    if (!boardTileAt(bx, by, &column, &row)) return;
    playBoardSound(PlaySound::Placed);
    consumeLeftPress();
    if (dragTool == &gRoadTileTool) {
        LevelObjectHeader* object = gridAt(column, row);
        // A car-port or spray-shop goes with its road, but an arrow is kept for now.
        if (object && object->isOnTile(column, row) && object->kind != ObjectKind::Arrow) clearObjectOn(level, column, row);
        // A junction keeps its arrow and hint; any other tile takes no arrow, so both go.
        if (!isJunctionTile(gRoadTileTool.code)) {
            if (ArrowPiece* arrow = arrowOnTile(column, row)) returnArrowToToolbar(*arrow);
            level.removeHint(level.hintAt(column, row));
        }
        level.tiles[row * kBoardColumns + column] = gRoadTileTool.code;
        restartLevel(false);
        return;
    }
    if (dragTool != &gObjectTool) return;
    // A full level keeps what stands on the tile: the check comes before anything is cleared.
    const bool carPort = gObjectTool.carPortMode;
    // The count is checked before anything is cleared. Replacing one of the same kind keeps the
    // count, since clearObjectOn removes the old one first.
    const bool full = carPort ? level.carPortCount >= kMaxCarPorts : level.sprayShopCount >= kMaxSprayShops;
    LevelObjectHeader* standing = gridAt(column, row);
    const bool replacesSameKind = standing && standing->isOnTile(column, row) &&
                                  standing->kind == (carPort ? ObjectKind::CarPort : ObjectKind::SprayShop);
    if (full && !replacesSameKind) {
        showMessageBox(elements, MessageButton::Ok, "",
                       carPort ? "You can't place anymore Car-Ports!" : "You can't place anymore Spray-Shops!", "");
        transitionPlayer->startNow(gGuiResources->transition(gGameConstants[GameConstant::MessageTransition]));
        return;
    }
    // This clears any object on the tile, returning an arrow and dropping the tile's hint.
    clearObjectOn(level, column, row);
    bool added;
    if (carPort) {
        CarPort* port = gObjectTool.carPortTemplate.clone();
        port->tileX = static_cast<uint8_t>(column);
        port->tileY = static_cast<uint8_t>(row);
        port->direction = gObjectTool.direction;
        added = level.addCarPort(port);
        // The level keeps the clone when added; otherwise it is deleted here.
        if (!added) delete port;
    } else {
        SprayShop* shop = gObjectTool.sprayShopTemplate.clone();
        shop->tileX = static_cast<uint8_t>(column);
        shop->tileY = static_cast<uint8_t>(row);
        shop->direction = gObjectTool.direction;
        added = level.addSprayShop(shop);
        if (!added) delete shop;
    }
    // startLevel rather than restartLevel resets per-level state. With returnArrows false it keeps
    // placed arrows and plays no song.
    startLevel(false, true);
}

void Game::dropCarriedArrow(int bx, int by) {
    ArrowPiece* arrow = gCarriedArrow;
    // The carry state is cleared first, so every path below ends the drag.
    dragTool = nullptr;
    gCarriedArrow = nullptr;
    gArrowDragSticky = false;
    if (!arrow) return;
    int column, row;
    bool placed = false;
    if (boardTileAt(bx, by, &column, &row)) {
        LevelObjectHeader* object = gridAt(column, row);
        if (object && object->isOnTile(column, row) && object->kind == ObjectKind::Arrow) {
            // Dropping onto another arrow swaps them. Returning the old one clears its cell, and
            // placeArrow then sets the cell to the carried arrow.
            returnArrowToToolbar(*static_cast<ArrowPiece*>(object));
            placeArrow(*arrow, column, row);
            placed = true;
        } else if ((!object || !object->isOnTile(column, row)) && isJunctionTile(gCurrentLevel->tiles[row * kBoardColumns + column])) {
            placeArrow(*arrow, column, row);
            placed = true;
            if (gTutorialStep == kTutorialPlaceStep) {
                transitionPlayer->startNow(gGuiResources->transition(GuiName::TutorialArrowPlaced));
                showTutorialBubble(GuiName::TutorialPickBubble);
                gTutorialStep = kTutorialPickStep;
            }
        }
    }
    if (placed) {
        playBoardSound(PlaySound::Placed);
    } else {
        playBoardSound(PlaySound::ArrowReturned);
        returnArrowToToolbar(*arrow);
    }
    // The board point is turned back into screen coordinates for the particles.
    burstArrowParticles(bx + gBoardOffsetX, by + gBoardOffsetY, *arrow);
}
