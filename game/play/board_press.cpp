// Presses on the board: picking arrows up in play; picking up, copying, moving and deleting
// tiles, objects and decorations in the editor; right presses that return arrows or open a
// panel.
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/core/game_sound.h"
#include "game/core/message_box.h"
#include "game/data/game_constants.h"
#include "game/data/game_data.h"
#include "game/editor/editor_tool.h"
#include "game/gui_names.h"
#include "game/play/board_arrows.h"
#include "game/play/board_geometry.h"
#include "game/play/play_simulation_hooks.h"
#include "game/play/play_sounds.h"
#include "game/play/puzzle_globals.h"
#include "game/widgets/car_port_panel_element.h"
#include "game/widgets/hint_panel_element.h"
#include "game/widgets/spray_shop_panel_element.h"
#include "gui/action_runner.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/input_state.h"
#include "gui/resource_set.h"
#include "gui/transition_player.h"
#include "model/board.h"
#include "model/level.h"

namespace {
// Pick-ups accept the whole window height, which includes the toolbar strip below kToolbarTop.
constexpr int kWindowHeight = 480;
// board_release.cpp uses the same two steps: picking up at step 14 moves the tutorial to 13, and
// placing at step 13 moves it back to 14.
constexpr int kTutorialPlaceStep = 13;
constexpr int kTutorialPickStep = 14;

bool enabled(const GuiElement* e) { return e->hasFlags(ElementFlag::Enabled); }
// Every given key must be held, so Shift | Ctrl means both at once.
bool held(int keys) { return (gInput->heldKeys & keys) == keys; }
// Clearing the left bit keeps later handlers in the same frame from acting on this press again.
void consumeLeftPress() { gInput->pressedButtons &= ~MouseButton::Left; }

// An object on the tile, or null.
LevelObjectHeader* objectOn(int column, int row) {
    LevelObjectHeader* object = gObjectGrid[row * kBoardColumns + column];
    return object && object->isOnTile(column, row) ? object : nullptr;
}

// An empty tile takes no arrow, so it keeps no hint either.
void clearTile(int column, int row) {
    // The tile is emptied first, then its arrow goes back to the toolbar and its hint is dropped.
    gCurrentLevel->tiles[row * kBoardColumns + column] = kTileEmpty;
    if (ArrowPiece* arrow = arrowOnTile(column, row)) returnArrowToToolbar(*arrow);
    gCurrentLevel->removeHint(gCurrentLevel->hintAt(column, row));
}

// This clears the cell whatever object it holds, without the isOnTile check.
void forgetGridEntry(int column, int row) { gObjectGrid[row * kBoardColumns + column] = nullptr; }
}  // namespace

void Game::pickUpArrow(ArrowPiece& arrow) {
    playBoardSound(PlaySound::PickedUp);
    gCarriedArrow = &arrow;
    dragTool = &gArrowDragTool;
    // The grid cell is found from tileX and tileY, so it must be forgotten before they are reset
    // to unset.
    if (arrow.isPlaced()) forgetGridEntry(arrow.tileX, arrow.tileY);
    arrow.tileX = arrow.tileY = kUnsetByte;
    // The press position and a non-sticky drag start the carry that dropCarriedArrow ends.
    gPressPosition[0] = gInput->mouseX;
    gPressPosition[1] = gInput->mouseY;
    gArrowDragSticky = false;
    burstArrowParticles(gInput->mouseX, gInput->mouseY, arrow);
    consumeLeftPress();
}

// The editor shows the toolbar too, so that a test run has its arrows: there a press that
// takes no arrow goes on to the current editor tool.
void Game::onBoardPress() {
    if (!enabled(elements.boardPanel) || !gCurrentLevel) return;
    const int x = gInput->mouseX, y = gInput->mouseY;
    // startLevel hides the toolbar in timed mode, so there no press picks up an arrow.
    if (elements.arrowToolbar->hasFlags(ElementFlag::Visible) && pickUpArrowAt(x, y)) return;
    // Editor tools work in board coordinates, so the board offsets are taken off the screen point.
    if (gEditorMode) pressWithEditorTool(x - gBoardOffsetX, y - gBoardOffsetY);
}

bool Game::pickUpArrowAt(int x, int y) {
    if (x < 0 || x >= kPlayfieldWidth || y < 0 || y >= kWindowHeight) return false;
    // Screen y above the toolbar strip means the board; any point below it is a toolbar slot.
    if (y < kToolbarTop) {
        int column, row;
        if (!boardTileAt(x - gBoardOffsetX, y - gBoardOffsetY, &column, &row)) return false;
        ArrowPiece* arrow = arrowOnTile(column, row);
        if (!arrow) return false;
        if (gTutorialStep == kTutorialPickStep) {
            transitionPlayer->startNow(gGuiResources->transition(GuiName::TutorialArrowPickedUp));
            showTutorialBubble(GuiName::TutorialPlaceBubble);
            gTutorialStep = kTutorialPlaceStep;
        }
        pickUpArrow(*arrow);
        return true;
    }
    const int slot = toolbarSlotAt(x);
    // Slot n holds gArrows[n]; for example x = 60 gives (60 - 4) / 25 = 2. An arrow already on the
    // board is not taken from its slot.
    if (slot < 0 || slot >= gArrowCount || gArrows[slot]->isPlaced()) return false;
    // pickUpArrow leaves sprites alone, and a board arrow's sprite is already hidden by
    // placeArrow, so only a toolbar pick hides it here.
    setToolbarSpriteShown(*gArrows[slot], false);
    pickUpArrow(*gArrows[slot]);
    return true;
}

void Game::pressWithEditorTool(int bx, int by) {
    Level& level = *gCurrentLevel;
    EditorTool* tool = currentEditorTool();
    if (tool == &gSceneryTool) {
        // Shift and Ctrl held together make a scenery press do nothing.
        if (held(HeldKey::Shift | HeldKey::Ctrl)) return;
        int type, px, py;
        level.sceneryAt(bx, by, &type, &px, &py);
        // A negative type means no scenery point lies under the press.
        if (type < 0) return;
        consumeLeftPress();  // or the next update of the frame stamps a copy where it was
        if (gInput->heldKeys & HeldKey::Shift) {
            playBoardSound(PlaySound::Removed);
            level.removeSceneryPoint(type, px, py);
            // restartLevel(false) makes the edited level current again without returning arrows.
            restartLevel(false);
            return;
        }
        playBoardSound(PlaySound::PickedUp);
        gSceneryTool.selectType(type);
        // A negative stored x marks a flipped point, matching the -bx that onBoardRelease stores.
        gSceneryTool.flip = px < 0;
        gEditorToolIndex = 2;
        dragTool = &gSceneryTool;
        // With Ctrl the point is taken off the level as well, which moves it rather than copying
        // it.
        if (gInput->heldKeys & HeldKey::Ctrl) {
            level.removeSceneryPoint(type, px, py);
            restartLevel(false);
        }
        showToolPanelButtons();
        return;
    }
    int column, row;
    if (!boardTileAt(bx, by, &column, &row)) return;
    LevelObjectHeader* object = objectOn(column, row);
    const bool shift = gInput->heldKeys & HeldKey::Shift, ctrl = gInput->heldKeys & HeldKey::Ctrl;
    // A press on a car-port or spray-shop picks it up into the object tool (Shift: removes it
    // instead; Ctrl: picks it up and takes it off the board).
    const auto takeObject = [&](auto* item, bool carPort, auto&& copyIntoTool, auto&& removeFromLevel) {
        consumeLeftPress();
        if (!shift) {
            playBoardSound(PlaySound::PickedUp);
            copyIntoTool(*item);
            gObjectTool.direction = item->direction;
            gObjectTool.carPortMode = carPort;
            gEditorToolIndex = 1;
            dragTool = &gObjectTool;
        } else {
            playBoardSound(PlaySound::Removed);
        }
        if (shift || ctrl) {
            // The grid entry is forgotten before the object is removed, and the object's road goes
            // with it.
            forgetGridEntry(column, row);
            removeFromLevel(item);
            level.tiles[row * kBoardColumns + column] = kTileEmpty;
        }
    };
    if (object && object->kind == ObjectKind::CarPort) {
        takeObject(
            static_cast<CarPort*>(object), true, [](const CarPort& p) { gObjectTool.carPortTemplate.copyFrom(p); },
            [&](CarPort* p) { level.removeCarPort(p); });
    } else if (object && object->kind == ObjectKind::SprayShop) {
        takeObject(
            static_cast<SprayShop*>(object), false,
            [](const SprayShop& s) { gObjectTool.sprayShopTemplate.copyFrom(s); },
            [&](SprayShop* s) { level.removeSprayShop(s); });
    } else if (shift) {
        consumeLeftPress();
        playBoardSound(PlaySound::Removed);
        clearTile(column, row);
    } else {
        const TileCode code = level.tiles[row * kBoardColumns + column];
        if (code == kTileEmpty) {
            // The pointer shows the current tool's item: on an empty tile the press places it.
            dragTool = tool;
            onBoardRelease();
            return;
        }
        playBoardSound(PlaySound::PickedUp);
        // Any other tile is picked up into the road tool; with Ctrl it is also cleared, which
        // moves it.
        gRoadTileTool.code = code;
        gEditorToolIndex = 0;
        dragTool = &gRoadTileTool;
        consumeLeftPress();
        if (ctrl) clearTile(column, row);
    }
    restartLevel(false);
}

void Game::showToolPanelButtons() {
    // Each capability bit runs its On or Off action, so the two panel buttons always match the
    // tool just chosen.
    const int capabilities = currentToolCapabilities();
    actionRunner->runAction(capabilities & ToolCapability::Variants ? GuiName::ToolVariantsOn : GuiName::ToolVariantsOff);
    actionRunner->runAction(capabilities & ToolCapability::Rotation ? GuiName::ToolRotationOn : GuiName::ToolRotationOff);
}

void Game::onBoardRightPress() {
    if (!enabled(elements.boardPanel) || !elements.arrowToolbar->hasFlags(ElementFlag::Visible)) return;
    const int x = gInput->mouseX, y = gInput->mouseY;
    // This bound is the playfield height, not the window's, so right presses on the toolbar strip
    // are ignored.
    if (x < 0 || x >= kPlayfieldWidth || y < 0 || y >= kPlayfieldHeight) return;
    int column, row;
    if (!boardTileAt(x - gBoardOffsetX, y - gBoardOffsetY, &column, &row)) return;
    ArrowPiece* arrow = arrowOnTile(column, row);
    if (!arrow) return;
    // The arrow is returned straight to its slot with no carry; particles burst at the press
    // point.
    returnArrowToToolbar(*arrow);
    gPressPosition[0] = x;
    gPressPosition[1] = y;
    gArrowDragSticky = false;
    burstArrowParticles(x, y, *arrow);
    playBoardSound(PlaySound::Removed);
}

void Game::openItemPanel() {
    // Whatever tool is chosen, scenery too: a player must reach a car-port's colours with it.
    if (!enabled(elements.boardPanel) || !gCurrentLevel) return;
    int column, row;
    if (!boardTileAt(gInput->mouseX - gBoardOffsetX, gInput->mouseY - gBoardOffsetY, &column, &row)) return;
    Level& level = *gCurrentLevel;
    LevelObjectHeader* object = objectOn(column, row);
    int hint = -1;
    // This is reset first so that a panel opened for an existing hint is never marked new.
    editedHintIsNew = false;
    if (object && (object->kind == ObjectKind::CarPort || object->kind == ObjectKind::SprayShop)) {
        // The right press is consumed only when something opens or the message box shows.
        gInput->pressedButtons &= ~MouseButton::Right;
        gClickTimer = kClickTimerMs;
        playBoardSound(PlaySound::Click);
        if (object->kind == ObjectKind::CarPort) {
            carPortPanel->open(static_cast<CarPort*>(object));
            actionRunner->runAction(GuiName::OpenCarPortPanel);
        } else {
            sprayShopPanel->open(static_cast<SprayShop*>(object));
            actionRunner->runAction(GuiName::OpenSprayShopPanel);
        }
        return;
    }
    if (object && object->kind == ObjectKind::Arrow) {
        gClickTimer = kClickTimerMs;
        playBoardSound(PlaySound::Click);
        auto* arrow = static_cast<ArrowPiece*>(object);
        // An arrow without a hint gets a new one with the unused minutes. Its index is the last,
        // hintCount - 1, and a failed addHint opens nothing.
        hint = level.hintOfArrow(arrow);
        if (hint < 0) {
            if (level.hintCount >= kMaxHints) {
                gInput->pressedButtons &= ~MouseButton::Right;
                showMessageBox(elements, MessageButton::Ok, "", "You can't place anymore hints!", "");
                transitionPlayer->startNow(gGuiResources->transition(gGameConstants[GameConstant::MessageTransition]));
                return;
            }
            if (!level.addHint(arrow, level.unusedHintMinutes(), column, row)) return;
            hint = level.hintCount - 1;
            editedHintIsNew = true;
        }
    } else if (!object) {
        // An empty tile opens the hint kept there, if any; other object kinds leave hint at -1 and
        // open nothing.
        hint = level.hintAt(column, row);
    }
    if (hint < 0) return;
    gInput->pressedButtons &= ~MouseButton::Right;
    editedHint = hint;
    transitionPlayer->startNow(gGuiResources->transition(gGameConstants[GameConstant::HintPanelTransition]));
    const ArrowPiece* arrow = level.hintArrow(hint);
    // A hint with no arrow passes -1 for both direction and colour set.
    hintPanel->setHint(level.hintMinutes(hint), arrow ? arrow->direction : -1, arrow ? arrow->colourSet : -1);
}
