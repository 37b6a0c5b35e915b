// Building the arrow toolbar from its template element and filling the scenery catalogue.
#include "game/draw/board_resources.h"

#include "game/draw/scenery_catalogue_fill.h"
#include "game/effects/backdrop_presets.h"
#include "gui/gui_element.h"
#include "gui/gui_lookup.h"
#include "model/board.h"

// Entries are filled by initBoardResources from the theme presets and emptied by
// freeLevelBackdrops; without a shape library every entry stays null.
Backdrop* gLevelBackdrops[kLevelThemeCount] = {};

namespace {
// The play screen's toolbar: the template of one arrow slot, and the panel the slots go in.
constexpr int kToolbarArrowElement = 10;
constexpr int kToolbarElement = 14;

using BackdropPreset = std::unique_ptr<Backdrop> (*)(const ShapeLibrary&);
// By theme bit 0x01, 0x02, 0x04, 0x08, 0x10, 0x20.
constexpr BackdropPreset kThemePresets[kLevelThemeCount] = {createLevelBackdrop0, createLevelBackdrop1,
                                                            createLevelBackdrop2, createLevelBackdrop3,
                                                            createLevelBackdrop4, createLevelBackdrop5};

// Builds the error text, so that missing("element", 14) gives "missing GUI element 14".
std::string missing(const char* what, int number) { return std::string("missing GUI ") + what + " " + std::to_string(number); }
}  // namespace

bool initBoardResources(GuiLookup& gui, const ShapeLibrary* shapes, std::string* error) {
    GuiElement* arrowTemplate = gui.findElement(kToolbarArrowElement);
    GuiElement* host = gui.findElement(kToolbarElement);
    // An unallocated board is reported first; otherwise the template's number 10 is reported when
    // it is absent, and the panel's 14 only when the template was found.
    if (!arrowTemplate || !host || !gArrowToolbar) {
        if (error) *error = !gArrowToolbar ? "board not allocated"
                            : missing("element", arrowTemplate ? kToolbarElement : kToolbarArrowElement);
        return false;
    }
    // A non-negative result is the number of the first rectangle the scenery catalogue could not
    // find, and it fails the whole call.
    const int missingRect = fillSceneryCatalogue(gui);
    if (missingRect >= 0) {
        if (error) *error = missing("rectangle", missingRect);
        return false;
    }
    for (int k = 0; k < kArrowToolbarSlots; ++k) {
        GuiElement* slot = arrowTemplate->clone();
        // Slot k goes at x = 4 + 25k and y = 6, so slot 2 sits at (54, 6).
        slot->rect.x = float(kToolbarFirstX + kToolbarSpacing * k);
        slot->rect.y = float(kToolbarY);
        host->appendChild(slot);
        gArrowToolbar[k] = slot;
    }
    if (shapes) {
        // The old backdrops are deleted first, so a second call replaces them and does not leak
        // them.
        freeLevelBackdrops();
        for (int i = 0; i < kLevelThemeCount; ++i) gLevelBackdrops[i] = kThemePresets[i](*shapes).release();
    }
    return true;
}

Backdrop* levelBackdropOfTheme(int themeBit) {
    // Only a single bit matches, so 0x04 gives entry 2, while 0x06 or 0 gives null.
    for (int i = 0; i < kLevelThemeCount; ++i)
        if (themeBit == 1 << i) return gLevelBackdrops[i];
    return nullptr;
}

void freeLevelBackdrops() {
    // Taking each slot by reference lets it be nulled, so a later call deletes nothing twice.
    for (Backdrop*& b : gLevelBackdrops) {
        delete b;
        b = nullptr;
    }
}
