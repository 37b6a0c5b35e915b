// The editor's commands: choosing, cycling and turning the tools, the tool panel, and
// cancelling a new hint.
#include "game/core/game.h"
#include "game/core/game_command.h"
#include "game/core/game_globals.h"
#include "game/editor/editor_tool.h"
#include "gui/action_runner.h"
#include "gui/input_state.h"
#include "model/board.h"
#include "model/level.h"

namespace {
constexpr int kLastSceneryGroup = kSceneryGroupCount - 1;

void clearTemplateColours() {
    if (gObjectTool.carPortMode) {
        CarPort& port = gObjectTool.carPortTemplate;
        port.sendColours = port.receiveColours = 0;
        port.sendLength = port.receiveLength = 0;
        return;
    }
    for (SpraySide& side : gObjectTool.sprayShopTemplate.sides) side.fromColour = side.toColour = 0;
}
}  // namespace

bool Game::handleEditorCommand(int code) {
    const auto command = static_cast<GameCommand>(code);
    switch (command) {
    case GameCommand::ToolPreviousVariant:
    case GameCommand::ToolNextVariant:
        if (command == GameCommand::ToolPreviousVariant) currentEditorTool()->previousVariant();
        else currentEditorTool()->nextVariant();
        actionRunner->sendCommand(static_cast<int>(GameCommand::SelectCurrentTool));
        showToolPanelButtons();
        return true;
    case GameCommand::PreviousTool:
    case GameCommand::NextTool: {
        const bool previous = command == GameCommand::PreviousTool;
        // Within the scenery tool the group walks first: up with "previous", down with "next".
        const bool groupMoved = gEditorToolIndex == kSceneryToolIndex &&
                                (previous ? gSceneryTool.nextGroup() : gSceneryTool.previousGroup());
        if (!groupMoved) {
            gEditorToolIndex = previous ? (gEditorToolIndex + kEditorToolCount - 1) % kEditorToolCount
                                        : (gEditorToolIndex + 1) % kEditorToolCount;
            if (gEditorToolIndex == kSceneryToolIndex) gSceneryTool.selectGroup(previous ? 0 : kLastSceneryGroup);
        }
        showToolPanelButtons();
        actionRunner->sendCommand(static_cast<int>(GameCommand::SelectCurrentTool));
        return true;
    }
    case GameCommand::RotateToolBack:
    case GameCommand::RotateToolForward: {
        // Left turns the tool's item anticlockwise on the screen and Right clockwise, in both
        // sides. Road tiles are drawn mirrored in right-hand traffic, so there their turns are
        // exchanged; a car-port's direction is the screen's own in both.
        // An item that cannot turn (a scenery piece drawn one way only) keeps its look: the
        // key does nothing where the panel's turn buttons are shut.
        if (!(currentEditorTool()->capabilities() & ToolCapability::Rotation)) return true;
        const bool mirroredTurns = !gDriveOnLeft && currentEditorTool() == &gRoadTileTool;
        const bool back = (command == GameCommand::RotateToolBack) != mirroredTurns;
        if (back) currentEditorTool()->rotateBack();
        else currentEditorTool()->rotateForward();
        dragTool = currentEditorTool();
        return true;
    }
    case GameCommand::ShowToolPanel:
        showToolPanel();
        gInput->keyCount = 0;
        return true;
    case GameCommand::HideToolPanel: hideToolPanel(); return true;
    case GameCommand::SelectCurrentTool:
        dragTool = currentEditorTool();
        if (dragTool == &gObjectTool) clearTemplateColours();
        return true;
    case GameCommand::CancelHintPanel:
        if (editedHintIsNew && gCurrentLevel) gCurrentLevel->removeHint(editedHint);
        editedHint = -1;
        editedHintIsNew = false;
        return true;
    default: return handleToolChoice(code) || handlePanelCommand(code);
    }
}
