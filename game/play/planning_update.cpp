// The planning update: hint timers, idle car-ports, and the pointer on the board (carrying and
// dropping arrows, stamping with an editor tool, right presses).
#include <cmath>

#include "core/crt_random.h"
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/core/game_particles.h"
#include "game/core/press_gate.h"
#include "game/editor/editor_tool.h"
#include "game/effects/particle_system.h"
#include "game/play/board_arrows.h"
#include "game/play/board_geometry.h"
#include "game/play/play_sounds.h"
#include "game/play/puzzle_globals.h"
#include "game/widgets/car_port_tooltip_element.h"
#include "gui/gui_element.h"
#include "gui/input_state.h"
#include "model/arrow_piece.h"
#include "model/board.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/spray_shop.h"

namespace {
constexpr int kAllColoursSet = 7;
constexpr int kSparkleSize = 24;

bool pendingPress(int button) { return gInput->pressedButtons & button; }
void consume(int button) { gInput->pressedButtons &= ~button; }

int distanceFromPress() {
    const double dx = gInput->mouseX - gPressPosition[0], dy = gInput->mouseY - gPressPosition[1];
    return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}
}  // namespace

void Game::updatePlanning(int ms) {
    updateHintTimers();
    for (int i = 0; i < gCarPortCount; ++i) gCarPorts[i]->tick(ms, false);
    for (int i = 0; i < gSprayShopCount; ++i) gSprayShops[i]->tick(ms);
    // Worked out again, once: this update's click and transitions may have brought a dialog
    // or taken one away since the press was gated.
    const GuiElement* dialog = frontDialog();
    showCarPortTooltip(dialog);

    // A dialog in front (a message box, a panel) has had the press: none reaches the board
    // behind it, not even one that missed the dialog's buttons.
    if (dialog) {
        consume(MouseButton::Left | MouseButton::Right);
        return;
    }
    if (dragTool == &gArrowDragTool) {
        if (gCarriedArrow) {
            const int colour = gCarriedArrow->colourSet == kAllColoursSet ? 1 + crtRand() % 6 : gCarriedArrow->colourSet;
            for (int i = 0; i < 2; ++i)
                if ((crtRand() & 15) == 0 && gParticles)
                    gParticles->emitSparkle(gInput->mouseX, gInput->mouseY, kSparkleSize, 0, colour);
        }
        if (gArrowDragSticky) {
            if (pendingPress(MouseButton::Left)) {
                consume(MouseButton::Left);
                onBoardRelease();
            }
        } else if (!(gInput->previousButtons & MouseButton::Left)) {
            if (distanceFromPress() > kStickyDropDistance) onBoardRelease();
            else gArrowDragSticky = true;
        }
    } else if (dragTool) {
        // Shift and Ctrl take a piece away (removed, or moved into the tool with its settings)
        // with a tool in the hand as with none: only a plain press stamps the tool's item.
        if (pendingPress(MouseButton::Left)) {
            if (gEditorMode && (gInput->heldKeys & (HeldKey::Shift | HeldKey::Ctrl))) onBoardPress();
            else if (!takeToolbarArrowIntoTheHand()) onBoardRelease();
        }
    } else {
        if (pendingPress(MouseButton::Left)) onBoardPress();
        if (pendingPress(MouseButton::Right) && !gEditorMode) onBoardRightPress();
    }
    if (gEditorMode) rightPressInEditor();
}

// A right press opens the panel of what stands under the pointer whatever tool is in the hand,
// so that a car-port just placed takes its colours from one click; the tool is put down, and
// stays the chosen one with its settings.
void Game::rightPressInEditor() {
    if (!elements.boardPanel->hasFlags(ElementFlag::Enabled) || !pendingPress(MouseButton::Right)) return;
    if (carryingArrow()) {
        consume(MouseButton::Right);
        return;
    }
    const bool toolInHand = dragTool != nullptr;
    dragTool = nullptr;
    openItemPanel();  // takes the press when something answers it
    if (!pendingPress(MouseButton::Right)) return;
    consume(MouseButton::Right);
    if (!toolInHand && currentEditorTool() == &gSceneryTool) playBoardSound(PlaySound::WrongDelivery);
}

// An arrow waiting in the toolbar is taken up whatever tool is in the hand, which it replaces
// (the tool stays the chosen one), so that a test run's arrows are one press away.
bool Game::takeToolbarArrowIntoTheHand() {
    if (!elements.boardPanel->hasFlags(ElementFlag::Enabled) || !elements.arrowToolbar->hasFlags(ElementFlag::Visible))
        return false;
    return gInput->mouseY >= kToolbarTop && pickUpArrowAt(gInput->mouseX, gInput->mouseY);
}

// Over a car-port the tooltip shows its orders (none while something is carried); over other
// tiles it is left alone.
void Game::showCarPortTooltip(const GuiElement* dialog) {
    auto* tooltip = dynamic_cast<CarPortTooltipElement*>(carPortTooltip);
    int column, row;
    if (!tooltip) return;
    // Under a dialog the board is out of reach: no port's orders over the dialog.
    if (dialog) {
        tooltip->showFor(nullptr);
        return;
    }
    if (!boardTileAt(gInput->mouseX - gBoardOffsetX, gInput->mouseY - gBoardOffsetY, &column, &row)) return;
    LevelObjectHeader* object = gObjectGrid[row * kBoardColumns + column];
    if (!object || object->kind != ObjectKind::CarPort || !object->isOnTile(column, row)) return;
    tooltip->showFor(dragTool ? nullptr : static_cast<CarPort*>(object));
}

void Game::updateHintTimers() {
    if (runResult != 0 || dragTool || !gCurrentLevel) return;
    Level& level = *gCurrentLevel;
    for (int i = 0; i < level.hintCount; ++i) {
        if (level.revealedHints & (1u << i)) continue;
        if (gLevelClockMs / 1000 >= level.hintMinutes(i) * 60) {
            level.revealedHints |= static_cast<uint16_t>(1u << i);
            gHintsRevealed = true;
        }
    }
}

void Game::putBackCarriedArrow() {
    if (dragTool != &gArrowDragTool) return;
    if (gCarriedArrow) returnArrowToToolbar(*gCarriedArrow);
    gCarriedArrow = nullptr;
    dragTool = nullptr;
    gArrowDragSticky = false;
}

void Game::clearArrowDragSticky() {
    gArrowDragSticky = false;
    gCarriedArrow = nullptr;
}

int Game::currentToolCapabilities() const { return currentEditorTool()->capabilities(); }

bool Game::carryingArrow() const { return dragTool == &gArrowDragTool; }
