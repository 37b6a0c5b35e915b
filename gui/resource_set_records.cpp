// Readers of the stored transition and action-list records.
#include "gui/resource_set_records.h"

#include "gui/resource_set.h"
#include "gui/resource_set_stream.h"

namespace {

// The fixed fields come first; an opacity byte and an extra float follow only when the stored
// flags announce them.
TransitionKeyRecord readKey(ByteStream& s) {
    TransitionKeyRecord k;
    k.time = readI16(s);
    k.actionIndex = readI16(s);
    k.x = readI16(s);
    k.y = readI16(s);
    k.easing = uint8_t(s.readU8());
    k.storedFlags = uint8_t(s.readU8());
    // Without HasOpacity the key keeps full opacity 255; for example, flags 0x81 read one opacity
    // byte, and flags() then gives 1.
    if (k.storedFlags & TransitionKeyFlag::HasOpacity) k.opacity = uint8_t(s.readU8());
    if (k.storedFlags & TransitionKeyFlag::HasExtra) k.extra = s.readFloat();
    return k;
}

// The fields that follow the kind code; false for a kind that does not exist.
bool readActionFields(ByteStream& s, const GuiResourceSet& set, ActionRecord& a) {
    // The first switch reads the three kinds that name no element and returns; the element kinds
    // leave it to read an element id before their own fields.
    switch (a.kind) {
        case GuiActionKind::SendCommand:
        case GuiActionKind::RunActionList: a.value = readI16(s); return true;
        case GuiActionKind::StartTransition:
            a.value = readI16(s);
            a.flag = uint8_t(s.readU8());
            return true;
        case GuiActionKind::SetImage:
        case GuiActionKind::SetImageRect:
        case GuiActionKind::SetColour:
        case GuiActionKind::SetText:
        case GuiActionKind::SetCommandOnce:
        case GuiActionKind::SetEnabled:
        case GuiActionKind::SetCommand:
        case GuiActionKind::ClearCommands: break;
        // An unknown kind stops the read, and the false here makes the whole action list fail to
        // load.
        default: return false;
    }
    a.elementId = readI16(s);
    // The id is resolved at once, so the element trees must already be read; an id that matches
    // nothing leaves element null.
    a.element = set.elementTrees.findElement(a.elementId);
    switch (a.kind) {
        case GuiActionKind::SetColour:
            a.red = uint8_t(s.readU8());
            a.green = uint8_t(s.readU8());
            a.blue = uint8_t(s.readU8());
            break;
        case GuiActionKind::SetText: a.text = readCountedText(s); break;
        case GuiActionKind::SetEnabled: a.flag = uint8_t(s.readU8()); break;
        case GuiActionKind::ClearCommands: break;
        // SetImage, SetImageRect, SetCommandOnce and SetCommand each carry one int16 value.
        default: a.value = readI16(s); break;
    }
    return true;
}

}  // namespace

bool TransitionRecord::load(ByteStream& s, const GuiResourceSet& set) {
    return readGuarded([&] {
        // A negative track count throws through readCount, and the guard turns that into false.
        for (int t = 0, n = readCount(s); t < n; ++t) {
            TransitionTrackRecord track;
            track.elementId = readI16(s);
            track.element = set.elementTrees.findElement(track.elementId);
            track.anchor = uint8_t(s.readU8());
            // The key count uses readI16, not readCount, so a negative count reads no keys instead
            // of failing.
            for (int k = 0, keys = readI16(s); k < keys; ++k) track.keys.push_back(readKey(s));
            tracks.push_back(std::move(track));
        }
        return true;
    });
}

bool ActionListRecord::load(ByteStream& s, const GuiResourceSet& set) {
    return readGuarded([&] {
        for (int i = 0, n = readI16(s); i < n; ++i) {
            ActionRecord a;
            a.kind = readI16(s);
            // The false passes through readGuarded unchanged, and the caller then frees this
            // record with the actions it had read.
            if (!readActionFields(s, set, a)) return false;
            actions.push_back(std::move(a));
        }
        return true;
    });
}
