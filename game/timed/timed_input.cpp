// The timed mode's placement input: the colour panel, the keys, the four arrows on the
// board; and the frame around the chosen colour.
#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/draw/play_drawing.h"
#include "game/core/game_sound.h"
#include "game/timed/arrow_queue.h"
#include "game/timed/colour_panel.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/image_element.h"
#include "gui/input_state.h"
#include "gui/resource_set.h"
#include "model/board.h"
#include "model/play_session.h"

namespace {

// The swatch picture of colour c is rect kFirstSwatchRect + c.
constexpr int kFirstSwatchRect = 299;  // + colour 1..7
constexpr int kFrameInset = 4;
constexpr int kFrameNarrower = 8;
constexpr int kFrameShorter = 10;
// Sound entries are numbered from 400 in gSounds, so entry 407 is gSounds[7].
constexpr int kFirstSoundEntry = 400;
constexpr int kArrowPlacedSound = 407;
constexpr int kArrowRemovedSound = 404;

void playSound(int entry) { playGameSound(gSounds[entry - kFirstSoundEntry], false); }

void show(GuiElement* e, bool visible) {
    if (!e) return;
    if (visible) e->flags |= ElementFlag::Visible;
    else e->flags &= ~ElementFlag::Visible;
}

bool sameRect(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Half-open bounds; a hidden element never counts as under the mouse.
bool overElement(const GuiElement& e) {
    const float x = static_cast<float>(gInput->mouseX), y = static_cast<float>(gInput->mouseY);
    return e.hasFlags(ElementFlag::Visible) && x >= e.absoluteX && x < e.absoluteX + e.rect.w && y >= e.absoluteY &&
           y < e.absoluteY + e.rect.h;
}

// Clears the button bit it takes, so later handlers in the same frame do not act on the same
// press.
bool takePress(int button) {
    if (!(gInput->pressedButtons & button)) return false;
    gInput->pressedButtons &= ~button;
    return true;
}

void takeKey(uint8_t key) {
    switch (key) {
    case KeyCode::Up: selectNextColourUp(); break;
    case KeyCode::Down: selectNextColourDown(); break;
    // Left and right step through the four directions, wrapping 0 to 3 and back.
    case KeyCode::Left: gPlacementDirection = gPlacementDirection == 0 ? 3 : gPlacementDirection - 1; break;
    case KeyCode::Right: gPlacementDirection = gPlacementDirection == 3 ? 0 : gPlacementDirection + 1; break;
    default: break;
    }
}

// The arrows at the head of the queue, in order; a Space behind them is the pause key's.
void takeKeys() {
    while (KeyCode::isArrow(gInput->peekKey())) takeKey(gInput->popKey());
}

}  // namespace

// Hides everything, then packs the offered colours left to right into the buttons. Colours from
// Emergency up share the cycler, which is placed at the next slot without using a button. Ordinary
// colours beyond kTimedColourButtons are dropped.
void Game::refreshColourPanel() {
    countPanelColours();
    for (GuiElement* button : elements.timedColourButtons) show(button, false);
    show(colourCycler, false);
    int shown = 0;
    for (int c = 1; c < kPanelColourSlots; ++c) {
        if (!colourOffered(c)) continue;
        if (c >= CarColour::Emergency) {
            if (colourCycler) {
                colourCycler->rect.x = static_cast<float>(kPanelLeft + kPanelSlotWidth * shown);
                show(colourCycler, true);
            }
            continue;
        }
        if (shown >= kTimedColourButtons) continue;
        GuiElement* button = elements.timedColourButtons[shown];
        ImageElement* swatch = elements.timedColourSwatches[shown++];
        // Each button's swatch takes its colour's rect; drawColourSelection later finds the chosen
        // colour's button by comparing these rects.
        const Rect* rect = gGuiResources->rects.at(kFirstSwatchRect + c);
        if (swatch && rect) swatch->sourceRect = *rect;
        show(button, true);
    }
}

void Game::handleTimedInput() {
    refreshColourPanel();
    if (gTutorialStep != 0) return;
    if (!elements.boardPanel->hasFlags(ElementFlag::Enabled)) return;
    // The panel stands at its own place on the screen, over the board's lower edge on levels
    // drawn low, whatever the board's offset: its slots are counted from its left edge.
    if (const GuiElement* panel = elements.timedColourButtons[0]->parent; overElement(*panel)) {
        // A click in the panel goes to the slot under it, and the return keeps it from also acting
        // on the board.
        if (takePress(MouseButton::Left)) selectPanelSlot(gInput->mouseX - static_cast<int>(panel->absoluteX));
        return;
    }
    const int x = gInput->mouseX - gBoardOffsetX;
    const int y = gInput->mouseY - gBoardOffsetY;
    if (x >= 0 && x < kPlayfieldWidth && y >= 0 && y < kPlayfieldHeight) {
        // Keys are only taken while the mouse is over the board.
        takeKeys();
        keepSelectionOffered();
        const int tx = x / kTileUnits;
        const int ty = y / kTileScreenHeight;
        if (takePress(MouseButton::Left)) {
            // An arrow is counted and a sound played only when the click changed something.
            if (clickArrowTile(tx, ty, gSelectedColour, gPlacementDirection) != ArrowClick::Nothing) {
                playSound(kArrowPlacedSound);
                ++gPlaySession.levelStats.arrowsPlaced;
            }
        } else if ((gInput->pressedButtons & MouseButton::Right) && removeArrowAt(tx, ty)) {
            gInput->pressedButtons &= ~MouseButton::Right;
            playSound(kArrowRemovedSound);
        }
    }
}

void Game::drawColourSelection(Renderer& r) {
    // No frame is drawn while zoomed or after the run has a result.
    if (zoom != 1.0f || runResult != 0) return;
    GuiElement* button = nullptr;
    if (gSelectedColour >= CarColour::Emergency) {
        button = colourCycler;
    } else if (const Rect* wanted = gGuiResources->rects.at(kFirstSwatchRect + gSelectedColour)) {
        // Buttons are packed, so the chosen colour's button is found by its swatch rect rather
        // than by index.
        for (int i = 0; i < kTimedColourButtons && !button; ++i) {
            const ImageElement* swatch = elements.timedColourSwatches[i];
            if (swatch && sameRect(swatch->sourceRect, *wanted)) button = elements.timedColourButtons[i];
        }
    }
    if (!button) return;
    // The frame is inset 4 pixels at the left and top. With 8 narrower and 10 shorter, that leaves
    // 4 pixels at the right and 6 at the bottom.
    drawCellFrame(r, static_cast<int>(button->absoluteX) + kFrameInset, static_cast<int>(button->absoluteY) + kFrameInset,
                  static_cast<int>(button->rect.w) - kFrameNarrower, static_cast<int>(button->rect.h) - kFrameShorter,
                  1.0f);
}
