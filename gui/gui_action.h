// One step of a GUI action list: the abstract action, its kind codes, and the factory
// that makes an empty action of a kind before its fields are read.
#pragma once

#include "gui/gui_action_kind.h"

#include <cstdint>

class ActionRunner;
class ByteStream;
class GuiLookup;


class GuiAction {
public:
    virtual ~GuiAction() = default;
    virtual int kind() const = 0;
    // Reads the fields after the kind code; false when they are cut short or name
    // something the set does not hold.
    virtual bool load(ByteStream& s, GuiLookup& set);
    virtual void execute(ActionRunner& runner) = 0;

protected:
    // Reads the fields; throws IOException (as a pointer) when the data are bad.
    virtual void readFields(ByteStream& s, GuiLookup& set) = 0;
};

// A new action of that kind with empty fields, or null for a code no action has.
GuiAction* createGuiAction(int16_t kind);
