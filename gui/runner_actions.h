// The actions that go through the runner: sending a command code, running another
// action list and starting a transition.
#pragma once

#include "gui/gui_action.h"

class SendCommandAction final : public GuiAction {
public:
    int kind() const override { return GuiActionKind::SendCommand; }
    void execute(ActionRunner& runner) override;
    int16_t code = 0;  // a game command
protected:
    void readFields(ByteStream& s, GuiLookup& set) override;
};

class RunActionListAction final : public GuiAction {
public:
    int kind() const override { return GuiActionKind::RunActionList; }
    void execute(ActionRunner& runner) override;
    int16_t index = 0;
protected:
    void readFields(ByteStream& s, GuiLookup& set) override;
};

// The transition is looked up when the action runs.
class StartTransitionAction final : public GuiAction {
public:
    int kind() const override { return GuiActionKind::StartTransition; }
    void execute(ActionRunner& runner) override;
    int16_t index = 0;
    bool delayed = true;
protected:
    void readFields(ByteStream& s, GuiLookup& set) override;
};
