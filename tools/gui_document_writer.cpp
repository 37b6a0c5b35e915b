// writeGuiDocument: the seven sections of a GUI document in the little-endian form the
// game's resource set reads.
#include <cstring>

#include "gui/gui_action_kind.h"
#include "gui/image_element.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "render/image_header.h"
#include "tools/gui_document_bytes.h"

namespace {

// Appends each value to bytes in little-endian order, except argb, which writes the high byte
// first; the bytes are moved out by writeGuiDocument at the end.
class ByteWriter {
public:
    void u8(unsigned v) { bytes.push_back(uint8_t(v)); }
    // Only the low 16 bits are kept, so 0x1234 gives 34 12 and -1 gives FF FF.
    void i16(int v) {
        u8(unsigned(v) & 0xFF);
        u8((unsigned(v) >> 8) & 0xFF);
    }
    void u32(uint32_t v) {
        for (int k = 0; k < 4; ++k) u8((v >> (8 * k)) & 0xFF);
    }
    // memcpy takes the float's bit pattern without breaking aliasing rules, so with IEEE floats
    // 1.0f is written as 00 00 80 3F.
    void f32(float f) {
        uint32_t v;
        std::memcpy(&v, &f, sizeof v);
        u32(v);
    }
    // The reverse of u32's order: 0xFF102030 is written FF 10 20 30.
    void argb(uint32_t c) {
        for (int shift = 24; shift >= 0; shift -= 8) u8((c >> shift) & 0xFF);
    }
    void raw(const std::vector<uint8_t>& b) { bytes.insert(bytes.end(), b.begin(), b.end()); }
    // An int16 length, then one byte per character.
    void text(const std::string& t) {
        i16(int(t.size()));
        bytes.insert(bytes.end(), t.begin(), t.end());
    }
    // Writes only the int16 number of items; the caller writes the items themselves.
    template <class T>
    void count(const std::vector<T>& items) {
        i16(int(items.size()));
    }

    std::vector<uint8_t> bytes;
};

// An image either points at another image and stores the recolour matrix, or stores its own bytes
// after a -1 marker.
void writeImage(ByteWriter& w, const GuiImageDef& image) {
    if (image.recolourOf >= 0) {
        w.i16(image.recolourOf);
        for (float m : image.matrix) w.f32(m);
        return;
    }
    w.i16(-1);
    // The length written below counts the four tag bytes storedImageBytes may add in front of the
    // data.
    const std::vector<uint8_t> stored = storedImageBytes(image);
    w.u32(uint32_t(stored.size()));
    w.raw(stored);
}

// The record bytes go out unchanged, followed by one int16 image index per entry of textures.
void writeFont(ByteWriter& w, const GuiFontDef& font) {
    w.raw(font.record);
    for (int16_t image : font.textures) w.i16(image);
}

// The fields both text records share up to the scale; the coloured one then may hold a
// colour before the wobble tail.
void writeText(ByteWriter& w, const GuiElementDef& e) {
    w.text(e.text);
    w.i16(e.font);
    w.i16(e.textFlags);
    w.f32(e.scale);
    // Only coloured text with the Styled flag carries a colour, so plain Text never writes one
    // even when styled.
    if (e.type == GuiRecordType::ColouredText && (e.textFlags & TextFlag::Styled)) w.argb(e.colour);
    w.u8(e.wobble ? 1 : 0);
    // Amplitude and period follow only when the wobble byte is 1.
    if (e.wobble) {
        w.u8(e.wobbleAmplitude);
        w.i16(e.wobblePeriod);
    }
}

// The payload that follows the flags byte, laid out by record type.
void writeTypeData(ByteWriter& w, const GuiElementDef& e) {
    switch (e.type) {
        case GuiRecordType::Image:
            w.i16(e.image);
            w.i16(e.rect);
            break;
        case GuiRecordType::ColourBox: w.argb(e.colour); break;
        case GuiRecordType::Text:
        case GuiRecordType::ColouredText: writeText(w, e); break;
        case GuiRecordType::Button:
            // A plain Button always writes exactly three states and no count, each as a match and
            // replacement pair.
            for (int s = 0; s < 3; ++s) {
                w.i16(e.buttonStates[size_t(s)].match);
                w.i16(e.buttonStates[size_t(s)].replacement);
            }
            break;
        case GuiRecordType::Shape:
            w.u8(e.shape);
            w.u8(e.shapeFlags);
            w.u8(e.lineWidth);
            w.argb(e.colour);
            break;
        case GuiRecordType::ButtonWithRects:
            // Unlike Button, this writes every state in the vector, each with a third field, the
            // rect.
            for (const GuiButtonStateDef& s : e.buttonStates) {
                w.i16(s.match);
                w.i16(s.replacement);
                w.i16(s.rect);
            }
            break;
        case GuiRecordType::TiledImage:
            w.i16(e.image);
            w.i16(e.rect);
            w.i16(e.imageFlags);
            // Each scale is present only with its flag, so TileX alone adds one float and both add
            // two.
            if (e.imageFlags & ImageFlag::TileX) w.f32(e.tileScaleX);
            if (e.imageFlags & ImageFlag::TileY) w.f32(e.tileScaleY);
            break;
        case GuiRecordType::PointList:
            w.count(e.points);
            for (const GuiPointDef& p : e.points) {
                w.i16(p.childId);
                for (int16_t v : p.xy) w.i16(v);
            }
            break;
        default: break;  // Plain and ScalingGroup carry nothing
    }
}

// Children follow their parent's count depth-first, so a child's whole subtree is written before
// its next sibling.
void writeElement(ByteWriter& w, const GuiElementDef& e) {
    w.i16(e.id);
    for (int16_t v : {e.x, e.y, e.w, e.h}) w.i16(v);
    w.u8(e.recordFlags());
    writeTypeData(w, e);
    w.count(e.children);
    for (const GuiElementDef& child : e.children) writeElement(w, child);
}

void writeTransition(ByteWriter& w, const GuiTransitionDef& transition) {
    w.count(transition.tracks);
    for (const GuiTrackDef& track : transition.tracks) {
        w.i16(track.elementId);
        w.u8(track.anchor);
        w.count(track.keys);
        for (const GuiKeyDef& k : track.keys) {
            for (int16_t v : {k.time, k.action, k.x, k.y}) w.i16(v);
            w.u8(k.easing);
            w.u8(k.storedFlags());
            // Opacity and extra are written only when set, so a key takes 10 to 15 bytes.
            if (k.hasOpacity) w.u8(k.opacity);
            if (k.hasExtra) w.f32(k.extra);
        }
    }
}

// The kind comes first; the three kinds handled in the first switch return before any element id
// is written.
void writeAction(ByteWriter& w, const GuiActionDef& a) {
    w.i16(a.kind);
    switch (a.kind) {
        case GuiActionKind::SendCommand:
        case GuiActionKind::RunActionList: w.i16(a.value); return;
        case GuiActionKind::StartTransition:
            w.i16(a.value);
            w.u8(a.flag ? 1 : 0);
            return;
        default: break;
    }
    w.i16(a.elementId);
    switch (a.kind) {
        case GuiActionKind::SetColour:
            w.u8(a.red);
            w.u8(a.green);
            w.u8(a.blue);
            break;
        case GuiActionKind::SetText: w.text(a.text); break;
        case GuiActionKind::SetEnabled: w.u8(a.flag ? 1 : 0); break;
        case GuiActionKind::ClearCommands: break;
        // Every kind not named here stores one int16 value after the element id.
        default: w.i16(a.value); break;  // image, rect or command
    }
}

}  // namespace

// Seven sections in fixed order (strings, images, rects, fonts, trees, transitions, action lists),
// each led by an int16 count.
std::vector<uint8_t> writeGuiDocument(const GuiDocument& doc) {
    ByteWriter w;
    w.count(doc.strings);
    for (const GuiStringDef& s : doc.strings) {
        w.i16(int(s.text.size()));
        // The cast to uint8_t keeps bytes above 127 positive, so char 0xE9 is written E9 00 rather
        // than E9 FF.
        for (char c : s.text) w.i16(uint8_t(c));  // one 16-bit code unit per character
    }
    w.count(doc.images);
    for (const GuiImageDef& image : doc.images) writeImage(w, image);
    w.count(doc.rects);
    for (const GuiRectDef& r : doc.rects)
        for (int16_t v : {r.x, r.y, r.w, r.h}) w.i16(v);
    w.count(doc.fonts);
    for (const GuiFontDef& font : doc.fonts) writeFont(w, font);
    w.count(doc.trees);
    for (const GuiElementDef& tree : doc.trees) writeElement(w, tree);
    w.count(doc.transitions);
    for (const GuiTransitionDef& t : doc.transitions) writeTransition(w, t);
    w.count(doc.actionLists);
    for (const GuiActionListDef& list : doc.actionLists) {
        w.count(list.actions);
        for (const GuiActionDef& a : list.actions) writeAction(w, a);
    }
    return std::move(w.bytes);
}

// Only png and jpeg headers get the 'IMG' tag plus type byte; any other header leaves the data
// unchanged.
std::vector<uint8_t> storedImageBytes(const GuiImageDef& image) {
    const int type = image.header == "png" ? kImageTypePng : image.header == "jpeg" ? kImageTypeJpeg : 0;
    std::vector<uint8_t> bytes;
    if (type) bytes = {'I', 'M', 'G', uint8_t(type)};
    bytes.insert(bytes.end(), image.data.begin(), image.data.end());
    return bytes;
}
