// One step of a GUI action list: the abstract action, its kind codes, and the factory
// that makes an empty action of a kind before its fields are read.
#pragma once

#include <cstdint>

class ActionRunner;
class ByteStream;
class GuiLookup;

// The kind code that precedes each action's fields in the data.
namespace GuiActionKind {
inline constexpr int16_t SetImage = 1;
inline constexpr int16_t SetImageRect = 2;
inline constexpr int16_t SetColour = 3;
inline constexpr int16_t SetText = 4;
inline constexpr int16_t SetCommandOnce = 5;
inline constexpr int16_t SetEnabled = 6;
inline constexpr int16_t SetCommand = 7;
inline constexpr int16_t ClearCommands = 8;
inline constexpr int16_t SendCommand = 4096;
inline constexpr int16_t RunActionList = 4097;
inline constexpr int16_t StartTransition = 8192;
}  // namespace GuiActionKind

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
