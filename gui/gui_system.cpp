// GUI start-up and shutdown, stash and restore.
#include "gui/gui_system.h"

#include "core/crt_random.h"
#include "core/frame_clock.h"
#include "core/millisecond_clock.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/input_state.h"

namespace {
GuiElement* newRoot(const Rect& screen) {
    auto* root = new GuiElement(screen);
    root->clipRect = new Rect(screen);
    return root;
}

void deleteRoot(GuiElement*& root) {
    if (!root) return;
    // The elements belong to the resource set or to their makers: they are let go, not deleted.
    while (GuiElement* child = root->firstChild) {
        root->firstChild = child->nextSibling;
        child->parent = nullptr;
        child->nextSibling = nullptr;
    }
    delete root;
    root = nullptr;
}

void removeAllChildren(GuiElement* root) {
    while (root->firstChild) root->removeChild(root->firstChild);
}

void moveAllChildren(GuiElement* from, GuiElement* to) {
    while (GuiElement* child = from->firstChild) {
        from->removeChild(child);
        to->appendChild(child);
    }
}
}  // namespace

void initGuiSystem(int screenWidth, int screenHeight) {
    // rand() is never seeded; a run of draws by the counter's low byte makes the sequence
    // differ between runs.
    initMillisecondClock();
    const unsigned extraDraws = performanceCounterLow() & 0xFF;
    crtRand();
    for (unsigned i = 0; i < extraDraws; ++i) crtRand();

    initGuiGlobals();
    const Rect screen{0.0f, 0.0f, static_cast<float>(screenWidth), static_cast<float>(screenHeight)};
    gInput = new InputState();
    gFrameTime = gPreviousFrameTime = gFrameDelta = 0;
    gGuiRoot = newRoot(screen);
    gGuiStashRoot = newRoot(screen);
}

void shutdownGuiSystem() {
    delete gInput;
    gInput = nullptr;
    deleteRoot(gGuiRoot);
    deleteRoot(gGuiStashRoot);
    freeGuiGlobals();
}

void stashGuiRoot() {
    removeAllChildren(gGuiStashRoot);
    moveAllChildren(gGuiRoot, gGuiStashRoot);
}

void restoreGuiRoot() {
    removeAllChildren(gGuiRoot);
    moveAllChildren(gGuiStashRoot, gGuiRoot);
}
