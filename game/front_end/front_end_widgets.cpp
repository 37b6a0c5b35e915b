// Making the front end's widgets in their hosts: the file-name box and the browser, the 25
// slot buttons and the grid over them, the level select, the high-score panel, the name box
// and the results panel.
#include "game/front_end/front_end_widgets.h"

#include <cstdio>

#include "game/bank_file_name.h"
#include "game/data/game_data.h"
#include "game/front_end/file_browser_element.h"
#include "game/front_end/high_score_panel_element.h"
#include "game/front_end/level_select_element.h"
#include "game/front_end/results_panel_element.h"
#include "game/widgets/edit_box_element.h"
#include "game/widgets/widget_helpers.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"

namespace {
// Builds the front end's widgets at start-up inside host elements looked up by id, each widget
// sized to its host's whole area at its origin. Every host is looked up before anything is made,
// so a missing one returns false with its id in error and creates nothing. After creation, the
// file browser, level select and high-score panel must report bound, or false is returned with a
// general message. The slot buttons are copies of a template laid out in five columns and handed
// to the slot grid.
constexpr int kFileNameHost = 901, kFileBrowserHost = 42, kSlotGridHost = 59, kSlotTemplate = 69;
constexpr int kLevelSelectHost = 53, kHighScoreHost = 116, kHighScoreNameHost = 434, kResultsHost = 23;
constexpr int kBoxFont = 2;
constexpr unsigned kHighScoreNameLength = 18;
constexpr int kSlotGap = 4, kSlotsX = 12, kSlotsY = 38, kColumns = 5;

Rect hostRect(const GuiElement* host) { return Rect{0, 0, host->rect.w, host->rect.h}; }

bool need(int id, GuiElement** out, std::string* error) {
    *out = findGuiElement(id);
    if (!*out && error) *error = "The interface data lacks element " + std::to_string(id) + ".";
    return *out != nullptr;
}

GuiElement* firstTextChild(GuiElement* e) {
    // Only direct children are searched.
    for (GuiElement* c = e->firstChild; c; c = c->nextSibling)
        if (c->typeCode() == GuiElementType::Text) return c;
    return nullptr;
}

void makeSlots(GuiElement* host, const GuiElement* slotTemplate, GuiElement** slots) {
    GuiElement* first = slotTemplate->clone();
    // The first copy's children are disabled before the later slots are cloned from that copy.
    for (GuiElement* c = first->firstChild; c; c = c->nextSibling) c->flags &= ~ElementFlag::Enabled;
    for (int i = 0; i < kBankSlots; ++i) {
        GuiElement* slot = i == 0 ? first : first->clone();
        // Slot 0 keeps the template's label, and each later slot's first text child shows i + 1,
        // so slot 4 reads 5.
        if (i > 0)
            if (GuiElement* label = firstTextChild(slot)) {
                char number[8];
                std::snprintf(number, sizeof number, "%d", i + 1);
                static_cast<TextElement*>(label)->setText(number, true);
            }
        // Slots go left to right in rows of five, 4 pixels apart, starting at (12, 38). With
        // 40-pixel-wide slots, slot 7 is column 2 of row 1, at x = 44 * 2 + 12 = 100.
        slot->rect.x = (first->rect.w + kSlotGap) * float(i % kColumns) + kSlotsX;
        slot->rect.y = (first->rect.h + kSlotGap) * float(i / kColumns) + kSlotsY;
        host->appendChild(slot);
        slots[i] = slot;
    }
}
}  // namespace

bool createFrontEndWidgets(FrontEndWidgets* w, LevelPreviewElement* bankPreview, std::string* error) {
    GuiElement *nameHost, *browserHost, *gridHost, *slotTemplate, *selectHost, *scoreHost, *nameEntryHost, *resultsHost;
    if (!need(kFileNameHost, &nameHost, error) || !need(kFileBrowserHost, &browserHost, error) ||
        !need(kSlotGridHost, &gridHost, error) || !need(kSlotTemplate, &slotTemplate, error) ||
        !need(kLevelSelectHost, &selectHost, error) || !need(kHighScoreHost, &scoreHost, error) ||
        !need(kHighScoreNameHost, &nameEntryHost, error) || !need(kResultsHost, &resultsHost, error))
        return false;
    // at() throws when the resource set has no font 2.
    BitmapFont* font = gGuiResources->fonts.at(kBoxFont);

    w->fileNameBox = new EditBoxElement(hostRect(nameHost), font, kBankFileNameBoxLength);
    w->fileNameBox->allowedChars = kBankFileNameChars;
    nameHost->appendChild(w->fileNameBox);
    // The browser is made after the name box because it keeps the box, and its bound check needs
    // it.
    w->fileBrowser = new FileBrowserElement(hostRect(browserHost), w->fileNameBox);
    browserHost->appendChild(w->fileBrowser);

    makeSlots(gridHost, slotTemplate, w->slots);
    w->slotGrid = new BankSlotGridElement(hostRect(gridHost), w->slots, bankPreview);
    gridHost->appendChild(w->slotGrid);

    w->levelSelect = new LevelSelectElement(hostRect(selectHost));
    selectHost->appendChild(w->levelSelect);
    w->highScorePanel = new HighScorePanelElement(hostRect(scoreHost));
    scoreHost->appendChild(w->highScorePanel);
    w->highScoreNameBox = new EditBoxElement(hostRect(nameEntryHost), font, kHighScoreNameLength);
    nameEntryHost->appendChild(w->highScoreNameBox);
    w->resultsPanel = new ResultsPanelElement(hostRect(resultsHost));
    resultsHost->appendChild(w->resultsPanel);

    // These checks run after every widget is appended, so on failure those widgets stay in their
    // hosts.
    if (!w->fileBrowser->bound() || !w->levelSelect->bound() || !w->highScorePanel->bound()) {
        if (error) *error = "The interface data lacks an element of the file dialog, level select or high scores.";
        return false;
    }
    return true;
}
