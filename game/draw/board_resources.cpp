// Building the arrow toolbar from its template element and filling the scenery catalogue.
#include "game/draw/board_resources.h"

#include "game/draw/board_gui_names.h"
#include "game/draw/scenery_catalogue_fill.h"
#include "gui/gui_element.h"
#include "gui/gui_lookup.h"
#include "model/board.h"

namespace {
std::string missing(const char* what, int number) { return std::string("missing GUI ") + what + " " + std::to_string(number); }
}  // namespace

bool initBoardResources(GuiLookup& gui, std::string* error) {
    GuiElement* arrowTemplate = gui.findElement(GuiName::ArrowToolbarTemplate);
    GuiElement* host = gui.findElement(GuiName::ArrowToolbarHost);
    if (!arrowTemplate || !host || !gArrowToolbar) {
        if (error) *error = !gArrowToolbar ? "board not allocated"
                            : missing("element", arrowTemplate ? GuiName::ArrowToolbarHost : GuiName::ArrowToolbarTemplate);
        return false;
    }
    const int missingRect = fillSceneryCatalogue(gui);
    if (missingRect >= 0) {
        if (error) *error = missing("rectangle", missingRect);
        return false;
    }
    for (int k = 0; k < kArrowToolbarSlots; ++k) {
        GuiElement* slot = arrowTemplate->clone();
        slot->rect.x = float(kToolbarFirstX + kToolbarSpacing * k);
        slot->rect.y = float(kToolbarY);
        host->appendChild(slot);
        gArrowToolbar[k] = slot;
    }
    return true;
}
