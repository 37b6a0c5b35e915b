// The tool chooser: a button for each kind of thing the editor places, the chosen one lit.
#include "game/core/game.h"
#include "game/core/game_command.h"
#include "game/editor/editor_tool.h"
#include "game/widgets/widget_helpers.h"
#include "gui/action_runner.h"
#include "gui/button_element.h"

namespace {
constexpr int kNormalLook = 8, kChosenLook = 9;  // the atlas looks the bank tabs also use
// In the order of the chooser's buttons.
enum class ToolChoice { Road, CarPort, SprayShop, Scenery };

ToolChoice currentChoice() {
    if (gEditorToolIndex == kRoadToolIndex) return ToolChoice::Road;
    if (gEditorToolIndex == kSceneryToolIndex) return ToolChoice::Scenery;
    return gObjectTool.carPortMode ? ToolChoice::CarPort : ToolChoice::SprayShop;
}
}  // namespace

bool Game::handleToolChoice(int code) {
    switch (static_cast<GameCommand>(code)) {
    case GameCommand::ChooseRoadTool: gEditorToolIndex = kRoadToolIndex; break;
    case GameCommand::ChooseCarPortTool:
    case GameCommand::ChooseSprayShopTool:
        gEditorToolIndex = kObjectToolIndex;
        gObjectTool.carPortMode = static_cast<GameCommand>(code) == GameCommand::ChooseCarPortTool;
        break;
    case GameCommand::ChooseSceneryTool: gEditorToolIndex = kSceneryToolIndex; break;
    default: return false;
    }
    showToolPanelButtons();
    actionRunner->sendCommand(static_cast<int>(GameCommand::SelectCurrentTool));
    return true;
}

// Every update of the editor: a press on the board may also change the tool, picking up what
// lies there.
void Game::markChosenTool() {
    const int chosen = static_cast<int>(currentChoice());
    for (int i = 0; i < 4; ++i)
        if (ButtonElement* button = elements.toolChoices[i])
            button->normal.replacement = guiImage(i == chosen ? kChosenLook : kNormalLook);
}
