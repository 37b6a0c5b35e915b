// The front end's own widgets, made in their host elements at start-up.
#pragma once

#include <string>

#include "game/front_end/bank_slot_grid_element.h"

class EditBoxElement;
class FileBrowserElement;
class HighScorePanelElement;
class LevelPreviewElement;
class LevelSelectElement;
class ResultsPanelElement;

struct FrontEndWidgets {
    EditBoxElement* fileNameBox = nullptr;
    FileBrowserElement* fileBrowser = nullptr;
    GuiElement* slots[kBankSlots] = {};
    BankSlotGridElement* slotGrid = nullptr;
    LevelSelectElement* levelSelect = nullptr;
    HighScorePanelElement* highScorePanel = nullptr;
    EditBoxElement* highScoreNameBox = nullptr;
    ResultsPanelElement* resultsPanel = nullptr;
};

// Makes them in their hosts; false, naming the first missing host, when the data lacks one.
bool createFrontEndWidgets(FrontEndWidgets* out, LevelPreviewElement* bankPreview, std::string* error);
