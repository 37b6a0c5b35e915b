// The transition and action-list records of the GUI resource data, kept as read: the
// players and the action runner build their live objects from these.
#pragma once

#include "gui/gui_action_kind.h"

#include <cstdint>
#include <string>
#include <vector>

class ByteStream;
class GuiElement;
class GuiResourceSet;

// Stored key flags: bit 7 announces an opacity byte, bit 6 an extra float; only bits 0-1
// mean anything once read (0: the element is detached while this key is held).
namespace TransitionKeyFlag {
inline constexpr uint8_t HasOpacity = 0x80;
inline constexpr uint8_t HasExtra = 0x40;
inline constexpr uint8_t KeptBits = 0x03;
}  // namespace TransitionKeyFlag

struct TransitionKeyRecord {
    int16_t time = 0;          // frame number (100 ms frames)
    int16_t actionIndex = -1;  // action list run when the key is reached
    int16_t x = 0;             // anchor position in the parent's coordinates
    int16_t y = 0;
    uint8_t easing = 0;
    uint8_t storedFlags = 1;   // the flags byte as stored; flags() gives the kept bits
    uint8_t opacity = 255;     // read only with HasOpacity
    float extra = 1.0f;        // read only with HasExtra; unused by the player

    uint8_t flags() const { return storedFlags & TransitionKeyFlag::KeptBits; }
};

struct TransitionTrackRecord {
    int16_t elementId = 0;
    GuiElement* element = nullptr;  // elementId resolved on the finished trees; null when none
    uint8_t anchor = 0;
    std::vector<TransitionKeyRecord> keys;  // in increasing time order
};

struct TransitionRecord {
    std::vector<TransitionTrackRecord> tracks;

    // Reads one record; false on a short or malformed record.
    bool load(ByteStream& s, const GuiResourceSet& set);
};



// One stored action; the fields its kind does not carry keep their defaults.
struct ActionRecord {
    int16_t kind = 0;
    int16_t elementId = -1;
    GuiElement* element = nullptr;  // elementId resolved on the trees; null when none
    int16_t value = 0;
    uint8_t red = 0, green = 0, blue = 0;
    uint8_t flag = 0;
    std::string text;
};

struct ActionListRecord {
    std::vector<ActionRecord> actions;

    // Reads one record; a count of 0 or below is an empty list. False on a short record or
    // an unknown kind.
    bool load(ByteStream& s, const GuiResourceSet& set);
};
