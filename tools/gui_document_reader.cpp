// readGuiDocument: stored GUI resource data decoded into a document that writes back to
// the same bytes, refusing with the byte offset whatever would not.
#include <cstdio>
#include <cstring>

#include "gui/gui_action_kind.h"
#include "gui/image_element.h"
#include "gui/resource_set.h"
#include "gui/text_element.h"
#include "render/image_header.h"
#include "tools/gui_byte_reader.h"
#include "tools/gui_document_bytes.h"
#include "tools/gui_document_check.h"
#include "tools/gui_font_record.h"

namespace {

// hexByte(0x95) gives "0x95"; only the low byte of the value is printed.
std::string hexByte(unsigned v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", v & 0xFF);
    return buf;
}

// numbered("image", 3) gives the item name "image3"; with a trailing space, numbered("image ", 3)
// gives "image 3" for messages.
std::string numbered(const char* what, size_t i) { return what + std::to_string(i); }

void readStrings(ByteReader& r, GuiDocument& doc) {
    // Every loop in the reader also tests r.ok(), so a section stops at its first failed read
    // instead of running on to its stored count.
    for (int i = 0, n = r.count("string count"); i < n && r.ok(); ++i) {
        r.where = numbered("string ", size_t(i));
        GuiStringDef s;
        s.name = numbered("string", size_t(i));
        for (int k = 0, length = r.count("string length"); k < length && r.ok(); ++k) {
            const size_t start = r.at;
            // Each character is stored as a 16-bit unit, and only 1 to 255 fit the 8-bit text a
            // document holds.
            const int unit = uint16_t(r.i16());
            if (unit > 0xFF) r.fail(start, "code unit " + std::to_string(unit) + " of " + r.where + " is above 255");
            // The NUL message is raised only while the reader is still ok, so a read that has
            // already failed is not also reported as a NUL.
            if (unit == 0 && r.ok()) r.fail(start, "a NUL character in " + r.where);
            s.text.push_back(char(unit));
        }
        doc.strings.push_back(std::move(s));
    }
}

// The file an embedded image would come from, after its signature.
std::string imageFileName(const std::string& name, const std::vector<uint8_t>& data) {
    static const uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static const uint8_t kJpeg[] = {0xFF, 0xD8, 0xFF};
    // The file extension follows the data's leading signature; data that matches neither signature
    // is named ".bin".
    auto startsWith = [&](const uint8_t* sig, size_t n) { return data.size() >= n && std::memcmp(data.data(), sig, n) == 0; };
    if (startsWith(kPng, sizeof kPng)) return name + ".png";
    if (startsWith(kJpeg, sizeof kJpeg)) return name + ".jpg";
    return name + ".bin";
}

void readEmbeddedImage(ByteReader& r, GuiImageDef& image) {
    const uint32_t length = r.u32();
    if (!r.need(length)) return;
    const uint8_t* bytes = r.here();
    // skip stays 0 when no header is recognised, so all length bytes become image data.
    size_t skip = 0;
    // Only the header form the compiler writes becomes a header; any other stays in the data.
    if (length >= kImageHeaderLength && std::memcmp(bytes, "IMG", 3) == 0 &&
        (bytes[3] == kImageTypeJpeg || bytes[3] == kImageTypePng)) {
        // The header is kept as a name, so the header name followed by the data gives back the
        // stored bytes.
        image.header = bytes[3] == kImageTypeJpeg ? "jpeg" : "png";
        skip = kImageHeaderLength;
    }
    image.data.assign(bytes + skip, bytes + length);
    image.file = imageFileName(image.name, image.data);
    // Skips the whole stored image, header included, to the next record.
    r.at += length;
}

void readImages(ByteReader& r, GuiDocument& doc) {
    r.where = "the images section";
    for (int i = 0, n = r.count("image count"); i < n && r.ok(); ++i) {
        r.where = numbered("image ", size_t(i));
        GuiImageDef image;
        image.name = numbered("image", size_t(i));
        const size_t start = r.at;
        const int ref = r.i16();
        // A non-negative ref is the index of the image being recoloured. Whether it is an earlier
        // image is left to checkGuiDocument at the end.
        if (ref >= 0) {
            image.recolourOf = ref;
            for (float& m : image.matrix) m = r.f32();
        } else if (ref == -1) {
            readEmbeddedImage(r, image);
        } else {
            r.fail(start, "image ref " + std::to_string(ref) + " of " + r.where + " is neither an image index nor -1");
        }
        doc.images.push_back(std::move(image));
    }
}

void readRects(ByteReader& r, GuiDocument& doc) {
    r.where = "the rects section";
    for (int i = 0, n = r.count("rect count"); i < n && r.ok(); ++i) {
        r.where = numbered("rect ", size_t(i));
        GuiRectDef rect;
        rect.name = numbered("rect", size_t(i));
        // The rect's four int16 values are read in the order x, y, w, h.
        for (int16_t* v : {&rect.x, &rect.y, &rect.w, &rect.h}) *v = r.i16();
        doc.rects.push_back(std::move(rect));
    }
}

void readFonts(ByteReader& r, GuiDocument& doc) {
    r.where = "the fonts section";
    for (int i = 0, n = r.count("font count"); i < n && r.ok(); ++i) {
        r.where = numbered("font ", size_t(i));
        GuiFontDef font;
        font.name = numbered("font", size_t(i));
        font.file = font.name + ".font";
        FontRecordLayout layout;
        // A font record stores no length of its own. Its size comes from walking its glyphs, and
        // its texture table follows directly after it.
        if (!walkFontRecord(r.here(), r.left(), &layout)) {
            // layout.cutAt counts from the start of the record, so adding r.at gives the offset
            // within the whole data.
            r.fail(r.at + layout.cutAt, "the data ends inside " + std::string(layout.cutInside) + " of the record of " +
                                            r.where);
            // Leaving the loop at once keeps the font, which was never completed, out of the
            // document.
            break;
        }
        font.record.assign(r.here(), r.here() + layout.length);
        r.at += layout.length;
        // The texture count declared in the record decides how many int16 image indexes follow it.
        for (int t = 0; t < layout.textureCount; ++t) font.textures.push_back(r.i16());
        doc.fonts.push_back(std::move(font));
    }
}

void readTextFields(ByteReader& r, GuiElementDef& e) {
    e.text = r.text();
    e.font = r.i16();
    e.textFlags = r.i16();
    e.scale = r.f32();
    // A ColouredText stores a colour only when Styled is set; otherwise colour keeps its default
    // 0xFFFFFFFF. A plain Text never stores one.
    if (e.type == GuiRecordType::ColouredText && (e.textFlags & TextFlag::Styled)) e.colour = r.argb();
    e.wobble = r.boolean("wobble");
    // The amplitude and period are present only when the wobble flag is set.
    if (e.wobble) {
        e.wobbleAmplitude = r.u8();
        e.wobblePeriod = r.i16();
    }
}

void readTypeData(ByteReader& r, GuiElementDef& e) {
    switch (e.type) {
        case GuiRecordType::Image:
            e.image = r.i16();
            e.rect = r.i16();
            break;
        case GuiRecordType::ColourBox: e.colour = r.argb(); break;
        case GuiRecordType::Text:
        case GuiRecordType::ColouredText: readTextFields(r, e); break;
        case GuiRecordType::Button:
            // A Button stores three states without rects, so the pressed state and every rect
            // field keep their default -1.
            for (int s = 0; s < 3; ++s) {
                e.buttonStates[size_t(s)].match = r.i16();
                e.buttonStates[size_t(s)].replacement = r.i16();
            }
            break;
        case GuiRecordType::Shape:
            e.shape = r.u8();
            e.shapeFlags = r.u8();
            e.lineWidth = r.u8();
            e.colour = r.argb();
            break;
        case GuiRecordType::ButtonWithRects:
            for (GuiButtonStateDef& s : e.buttonStates) {
                s.match = r.i16();
                s.replacement = r.i16();
                s.rect = r.i16();
            }
            break;
        case GuiRecordType::TiledImage:
            e.image = r.i16();
            e.rect = r.i16();
            e.imageFlags = r.i16();
            // Each tile scale is stored only when its flag bit is set; otherwise it stays at 1.0.
            if (e.imageFlags & ImageFlag::TileX) e.tileScaleX = r.f32();
            if (e.imageFlags & ImageFlag::TileY) e.tileScaleY = r.f32();
            break;
        case GuiRecordType::PointList:
            for (int k = 0, n = r.count("point count"); k < n && r.ok(); ++k) {
                GuiPointDef p;
                p.childId = r.i16();
                for (int16_t& v : p.xy) v = r.i16();
                e.points.push_back(p);
            }
            break;
        default: break;  // Plain and ScalingGroup carry nothing
    }
}

// One element record and its subtree; depth 1 is a tree root.
void readElement(ByteReader& r, GuiElementDef& e, int depth) {
    const size_t start = r.at;
    // Depth is tested before anything is read, which bounds the recursion on deeply nested data.
    if (depth > kMaxElementDepth) {
        r.fail(start, "elements nested deeper than " + std::to_string(kMaxElementDepth) + " levels");
        return;
    }
    r.where = "the element record at byte " + std::to_string(start);
    e.id = r.i16();
    for (int16_t* v : {&e.x, &e.y, &e.w, &e.h}) *v = r.i16();
    const size_t flagsAt = r.at;
    const uint8_t flags = r.u8();
    e.type = flags & GuiRecordFlag::TypeMask;
    // Any bit outside the type, Normal and NoHitTest bits is refused.
    if (flags & ~(GuiRecordFlag::TypeMask | GuiRecordFlag::Normal | GuiRecordFlag::NoHitTest))
        r.fail(flagsAt, "element record flag byte " + hexByte(flags) + " has bit 4 set");
    if (e.type > GuiRecordType::Last)
        r.fail(flagsAt, "element record type " + std::to_string(e.type) + " does not exist");
    // The flags set Visible and Enabled, while the document holds the opposite, so each bit is
    // inverted into hidden and disabled.
    e.hidden = !(flags & GuiRecordFlag::Visible);
    e.disabled = !(flags & GuiRecordFlag::Enabled);
    e.noHitTest = (flags & GuiRecordFlag::NoHitTest) != 0;
    // A nested element with a lookup id gets a name like "e900". Roots are named "treeN" by
    // readTrees, and anonymous elements stay unnamed.
    if (e.id >= 0 && depth > 1) e.name = "e" + std::to_string(e.id);
    readTypeData(r, e);
    for (int i = 0, n = r.count("child count"); i < n && r.ok(); ++i) {
        e.children.emplace_back();
        readElement(r, e.children.back(), depth + 1);
        // Each child's readElement overwrites r.where with its own record, so it is restored for
        // this record's later messages.
        r.where = "the element record at byte " + std::to_string(start);
    }
}

void readTrees(ByteReader& r, GuiDocument& doc) {
    r.where = "the element trees section";
    for (int i = 0, n = r.count("tree count"); i < n && r.ok(); ++i) {
        const size_t start = r.at;
        GuiElementDef tree;
        readElement(r, tree, 1);
        tree.name = numbered("tree", size_t(i));
        // The id is compared only after a successful read, so this message never replaces an
        // earlier failure.
        if (r.ok() && tree.id != i)
            r.fail(start, "the root of tree " + std::to_string(i) + " has lookup id " + std::to_string(tree.id) +
                              ", not its tree index");
        doc.trees.push_back(std::move(tree));
    }
}

// The stored key flag byte: the kept bits 0-1 and the two that announce optional fields.
constexpr uint8_t kKeyKeptBits = 0x03;
constexpr uint8_t kKeyHasExtra = 0x40;
constexpr uint8_t kKeyHasOpacity = 0x80;

GuiKeyDef readKey(ByteReader& r) {
    GuiKeyDef k;
    // Time, action, x and y are read as int16 values, then easing and flags as bytes. Opacity and
    // then extra follow only when the flags announce them.
    for (int16_t* v : {&k.time, &k.action, &k.x, &k.y}) *v = r.i16();
    k.easing = r.u8();
    const size_t flagsAt = r.at;
    const uint8_t flags = r.u8();
    if (flags & ~(kKeyKeptBits | kKeyHasExtra | kKeyHasOpacity))
        r.fail(flagsAt, "key flag byte " + hexByte(flags) + " has bits 2-5 set");
    // Only bits 0-1 go into flags; the two announcing bits become the hasOpacity and hasExtra
    // booleans, and storedFlags puts them back when writing.
    k.flags = flags & kKeyKeptBits;
    k.hasOpacity = (flags & kKeyHasOpacity) != 0;
    k.hasExtra = (flags & kKeyHasExtra) != 0;
    if (k.hasOpacity) k.opacity = r.u8();
    if (k.hasExtra) k.extra = r.f32();
    return k;
}

void readTransitions(ByteReader& r, GuiDocument& doc) {
    r.where = "the transitions section";
    for (int i = 0, n = r.count("transition count"); i < n && r.ok(); ++i) {
        const std::string transition = numbered("transition ", size_t(i));
        r.where = transition;
        GuiTransitionDef t;
        t.name = numbered("transition", size_t(i));
        for (int k = 0, tracks = r.count("track count"); k < tracks && r.ok(); ++k) {
            r.where = transition + ", track " + std::to_string(k);
            GuiTrackDef track;
            track.elementId = r.i16();
            track.anchor = r.u8();
            for (int j = 0, keys = r.count("key count"); j < keys && r.ok(); ++j) {
                r.where = transition + ", track " + std::to_string(k) + ", key " + std::to_string(j);
                track.keys.push_back(readKey(r));
            }
            t.tracks.push_back(std::move(track));
        }
        doc.transitions.push_back(std::move(t));
    }
}

GuiActionDef readAction(ByteReader& r) {
    GuiActionDef a;
    const size_t kindAt = r.at;
    // SendCommand, RunActionList and StartTransition name no element and return early. Every other
    // known kind reads an element id next.
    a.kind = r.i16();
    switch (a.kind) {
        case GuiActionKind::SendCommand:
        case GuiActionKind::RunActionList: a.value = r.i16(); return a;
        case GuiActionKind::StartTransition:
            a.value = r.i16();
            a.flag = r.boolean("StartTransition delayed");
            return a;
        case GuiActionKind::SetImage:
        case GuiActionKind::SetImageRect:
        case GuiActionKind::SetColour:
        case GuiActionKind::SetText:
        case GuiActionKind::SetCommandOnce:
        case GuiActionKind::SetEnabled:
        case GuiActionKind::SetCommand:
        case GuiActionKind::ClearCommands: break;
        default:
            // The kind is reported only while the reader is still ok, so a kind read past the end
            // of the data is not also called unknown.
            if (r.ok()) r.fail(kindAt, "action kind " + std::to_string(a.kind) + " does not exist");
            return a;
    }
    a.elementId = r.i16();
    switch (a.kind) {
        case GuiActionKind::SetColour:
            a.red = r.u8();
            a.green = r.u8();
            a.blue = r.u8();
            break;
        case GuiActionKind::SetText: a.text = r.text(); break;
        case GuiActionKind::SetEnabled: a.flag = r.boolean("SetEnabled flag"); break;
        case GuiActionKind::ClearCommands: break;
        // SetImage, SetImageRect, SetCommandOnce and SetCommand each store one int16 value after
        // the element id.
        default: a.value = r.i16(); break;  // image, rect or command
    }
    return a;
}

void readActionLists(ByteReader& r, GuiDocument& doc) {
    r.where = "the action lists section";
    for (int i = 0, n = r.count("action list count"); i < n && r.ok(); ++i) {
        const std::string list = numbered("action list ", size_t(i));
        r.where = list;
        GuiActionListDef l;
        // Action lists are named "actionsN", unlike the "action list N" form used in messages.
        l.name = numbered("actions", size_t(i));
        for (int k = 0, actions = r.count("action count"); k < actions && r.ok(); ++k) {
            r.where = list + ", action " + std::to_string(k);
            l.actions.push_back(readAction(r));
        }
        doc.actionLists.push_back(std::move(l));
    }
}

}  // namespace

bool readGuiDocument(const uint8_t* data, size_t size, GuiDocument* doc, std::string* error) {
    ByteReader r(data, size);
    GuiDocument decoded;
    for (void (*section)(ByteReader&, GuiDocument&) :
         {readStrings, readImages, readRects, readFonts, readTrees, readTransitions, readActionLists}) {
        section(r, decoded);
        if (!r.ok()) break;
    }
    // Any bytes left over are refused, so a successful read has used up every byte.
    if (r.ok() && r.left() > 0)
        r.fail(r.at, std::to_string(r.left()) + (r.left() == 1 ? " byte" : " bytes") + " left after the action lists");
    if (!r.ok()) {
        *error = r.error;
        return false;
    }
    std::vector<std::string> faults;
    // Bytes that decode can still break the document rules. Only the first fault is returned,
    // since error holds a single message.
    if (!checkGuiDocument(decoded, &faults)) {
        *error = faults.empty() ? "the document breaks a rule" : faults.front();
        return false;
    }
    *doc = std::move(decoded);
    return true;
}
