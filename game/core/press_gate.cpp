// Which presses the interface takes. A dialog on the screen takes every press, so nothing
// behind it (a tab, a grid, Play, the board) answers one while it waits for its answer. And
// while a screen or a dialog is arriving or leaving (the letterbox opening or closing, a
// transition moving it) no press is taken at all: what it would land on is about to change,
// and a button armed for the screen before would act on the screen after. A refused press is
// dropped, as on a screen that is not there yet, never kept for later; and while it is held
// no press is taken either, so that no button lights for its release, which clicks nothing.
#include "game/core/press_gate.h"

#include "game/core/game.h"
#include "game/core/game_globals.h"
#include "game/gui_names.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/input_state.h"
#include "gui/pointer_state.h"
#include "gui/resource_set.h"
#include "gui/transition_player.h"

namespace {
// Every dialog and popup of the game.
constexpr int kDialogs[] = {
    GuiName::FileDialog,       GuiName::MessageBoxPopup,      GuiName::PauseMenu,
    GuiName::LevelCompletePopup, GuiName::LevelFailedPopup,   GuiName::GridlockPopup,
    GuiName::ResultsSheet,     GuiName::NameEntry,            GuiName::ArrowPaletteDialog,
    GuiName::CarPortDialog,    GuiName::SprayShopDialog,      GuiName::HintDialog,
    GuiName::LevelPropertiesDialog, GuiName::TestFailedPopup, GuiName::TestPassedPopup,
};

bool isDialog(const GuiElement* tree) {
    for (int number : kDialogs)
        if (gGuiResources->elementTrees.at(number) == tree) return true;
    return false;
}

bool covers(const GuiElement* e, int x, int y) {
    return e->absoluteX <= float(x) && float(x) < e->absoluteX + e->rect.w && e->absoluteY <= float(y) &&
           float(y) < e->absoluteY + e->rect.h;
}

// A dialog counts while it is shown and some of it lies on the screen: one parked off the
// screen could never be answered.
bool shown(const GuiElement* dialog) {
    const Rect& screen = gGuiRoot->rect;
    return dialog->hasFlags(ElementFlag::Visible) && dialog->absoluteX < screen.w && dialog->absoluteY < screen.h &&
           dialog->absoluteX + dialog->rect.w > 0.0f && dialog->absoluteY + dialog->rect.h > 0.0f;
}

// The tree of the live root that holds e.
const GuiElement* treeOf(const GuiElement* e) {
    while (e && e->parent != gGuiRoot) e = e->parent;
    return e;
}
}  // namespace

const GuiElement* frontDialog() {
    // The dialogs on the screen, not every tree: mostly one is shown at most, and only when
    // two are is the root's list walked for which of them is drawn later, in front.
    const GuiElement* front = nullptr;
    int count = 0;
    for (int number : kDialogs) {
        const GuiElement* dialog = gGuiResources->elementTrees.at(number);
        if (!dialog || dialog->parent != gGuiRoot || !shown(dialog)) continue;
        front = dialog;
        ++count;
    }
    if (count < 2) return front;
    for (const GuiElement* tree = gGuiRoot->firstChild; tree; tree = tree->nextSibling)
        if (isDialog(tree) && shown(tree)) front = tree;
    return front;
}

bool dialogMoving(const TransitionPlayer& player) {
    for (int number : kDialogs)
        if (player.moves(gGuiResources->elementTrees.at(number))) return true;
    return false;
}

bool Game::takesPressAt(int x, int y) const { return takesPressAt(x, y, frontDialog()); }

bool Game::takesPressAt(int x, int y, const GuiElement* dialog) const {
    if (letterboxMoving()) return false;
    if (dialog) return covers(dialog, x, y) && !transitionPlayer->moves(dialog);
    if (transitionPlayer->idle()) return true;  // nothing moves: what lies there need not be found
    const int point[2] = {x, y};
    const GuiElement* tree = treeOf(gGuiRoot->elementAt(point));
    return !tree || !transitionPlayer->moves(tree);
}

void Game::gatePresses(const GuiElement* dialog) {
    // A screen may land under a dropped press still held: its button must not light then.
    if (!(gInput->previousButtons & MouseButton::Left)) refusedPressHeld = false;
    gPointerTakesNoPress = refusedPressHeld || !takesPressAt(gInput->mouseX, gInput->mouseY, dialog);
    gPressesOnlyInside = dialog;
    if (!gPointerTakesNoPress) return;
    if (gInput->pressedButtons & MouseButton::Left) refusedPressHeld = true;
    gInput->pressedButtons = 0;
}
