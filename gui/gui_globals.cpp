// The GUI's global state.
#include "gui/gui_globals.h"

#include <algorithm>

GuiElement* gGuiRoot = nullptr;
GuiElement* gGuiStashRoot = nullptr;
// Swapping with an empty vector also frees the capacity, which the clear in initGuiGlobals keeps.
int gGuiAlpha = kOpaque;
GuiElement* gMouseCaptureElement = nullptr;
std::vector<int> gNoHoverCommands;

namespace {
constexpr size_t kNoHoverInitialCapacity = 8;
}

void initGuiGlobals() {
    gGuiAlpha = kOpaque;
    gNoHoverCommands.clear();
    gNoHoverCommands.reserve(kNoHoverInitialCapacity);
}

void freeGuiGlobals() { std::vector<int>().swap(gNoHoverCommands); }

void addNoHoverCommand(int id) {
    // Duplicates are skipped, so each id is held once; lookups are a linear search.
    if (!isNoHoverCommand(id)) gNoHoverCommands.push_back(id);
}

bool isNoHoverCommand(int id) {
    return std::find(gNoHoverCommands.begin(), gNoHoverCommands.end(), id) != gNoHoverCommands.end();
}

ArgbColour withGuiAlpha(ArgbColour colour) {
    // The top byte is scaled by gGuiAlpha/256: alpha 255 at opacity 128 gives (255*128)>>8 = 127,
    // and at 256 stays 255.
    const unsigned alpha = ((colour >> 24) * static_cast<unsigned>(gGuiAlpha)) >> 8;
    return (colour & 0x00FFFFFFu) | (alpha << 24);
}
