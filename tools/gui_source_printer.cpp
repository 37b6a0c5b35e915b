// Prints a GuiDocument as GUI source: one record per line, two spaces per level, a blank
// line between blocks, attributes only where they differ from their defaults.
#include "tools/gui_source_printer.h"

#include <bit>
#include <charconv>
#include <cstdio>
#include <map>
#include <set>
#include <span>

#include "tools/gui_source_names.h"
#include "tools/gui_source_values.h"

namespace {

std::string number(long long v) { return std::to_string(v); }

// Prints upper-case hex with a 0x prefix, for example 255 as "0xFF"; 24 bytes hold the prefix,
// sixteen digits and the terminator.
std::string hex(unsigned long long v) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "0x%llX", v);
    return buffer;
}

// The shortest text that reads back to the same float.
std::string real(float v) {
    char buffer[32];
    // Without a format argument to_chars writes the shortest form that parses back to the same
    // float; if it fails, the end falls back to the buffer start and the result is empty.
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, ec == std::errc() ? end : buffer);
}

// Compares bit patterns, so 0.0 and -0.0 count as different and a NaN equals itself; a value is
// then left out only when it is exactly its default.
bool same(float a, float b) { return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b); }

std::string colour(uint32_t argb, int digits) {
    char buffer[16];
    // Eight digits print the full ARGB word; six mask off the alpha byte first. For example
    // 0x80FF0000 prints as "#80FF0000" with 8 and "#FF0000" with 6.
    std::snprintf(buffer, sizeof buffer, "#%0*X", digits, digits == 8 ? argb : argb & 0xFFFFFF);
    return buffer;
}

std::string text(const std::string& s) {
    std::string out = "\"";
    for (const char c : s) {
        // The unsigned byte makes the range test below work for bytes at or above 0x80 whether or
        // not char is signed.
        const auto byte = uint8_t(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else if (byte < 0x20 || byte >= 0x7F) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
            out += buffer;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

// Named bits joined by '|', the bits without a name as one hex number; "" for none.
std::string flagWords(unsigned v, std::span<const GuiSourceName> names) {
    std::string out;
    for (const GuiSourceName& n : names) {
        // Names with value zero are skipped because they would match any v. A name matches only
        // when all of its bits are set, and its bits are then cleared, so the order of names
        // decides which word takes shared bits. For example, v = 0x13 with A = 0x1 and B = 0x2
        // gives "A|B|0x10".
        if (n.value == 0 || (v & unsigned(n.value)) != unsigned(n.value)) continue;
        out += (out.empty() ? "" : "|") + std::string(n.word);
        v &= ~unsigned(n.value);
    }
    if (v != 0) out += (out.empty() ? "" : "|") + hex(v);
    return out;
}

std::string codedWord(int v, std::span<const GuiSourceName> names) {
    const char* word = guiSourceWordFor(names, v);
    return word ? word : number(v);
}

// Gives every item of one namespace a distinct name: its own where it has a usable one,
// otherwise one made from its number.
class NameTable {
public:
    // Every usable name is collected before any name is handed out, so a made name never takes a
    // name that a later item will claim. "none" is excluded because references use it for -1.
    void reserve(const std::string& name) {
        if (isGuiSourceIdentifier(name) && name != "none") used.insert(name);
    }
    // Call reserve for every item first, then take in the same order.
    std::string take(const std::string& name, const std::string& made) {
        // Only the first item with a given name keeps it; later duplicates fall through to a made
        // name.
        if (isGuiSourceIdentifier(name) && name != "none" && !given.count(name)) {
            given.insert(name);
            return name;
        }
        std::string candidate = made;
        // Tries made, then made_2, made_3 and so on. For example, with names "x", "x" and
        // "string1" and prefix "string": item 0 gets x, item 1 finds "string1" reserved and gets
        // "string1_2", and item 2 gets string1.
        for (int k = 2; used.count(candidate) || given.count(candidate); ++k) candidate = made + "_" + number(k);
        given.insert(candidate);
        return candidate;
    }

private:
    std::set<std::string> used;
    std::set<std::string> given;
};

template <class Item>
std::vector<std::string> nameSection(const std::vector<Item>& items, const char* prefix) {
    NameTable table;
    for (const Item& item : items) table.reserve(item.name);
    std::vector<std::string> names;
    // The made name is the prefix plus the item's index, so an unnamed third image becomes
    // "image2".
    for (size_t i = 0; i < items.size(); ++i) names.push_back(table.take(items[i].name, prefix + number(long(i))));
    return names;
}

// A minus sign cannot appear in an identifier, so id -5 becomes "e_minus5".
std::string madeElementName(int16_t id) { return id < 0 ? "e_minus" + number(-id) : "e" + number(id); }

class Printer {
public:
    // Every section is named before anything is printed, so any block can refer to an item in any
    // other block by name.
    explicit Printer(const GuiDocument& doc) : doc(doc) {
        strings = nameSection(doc.strings, "string");
        images = nameSection(doc.images, "image");
        rects = nameSection(doc.rects, "rect");
        fonts = nameSection(doc.fonts, "font");
        transitions = nameSection(doc.transitions, "transition");
        actionLists = nameSection(doc.actionLists, "actions");
        nameElements();
    }

    std::string print() {
        std::vector<std::string> blocks;
        auto add = [&](std::string block) {
            // Empty sections add no block. Each block ends in a newline, so the "\n" added when
            // joining leaves one blank line between blocks.
            if (!block.empty()) blocks.push_back(std::move(block));
        };
        add(printStrings());
        add(printImages());
        add(printRects());
        add(printFonts());
        for (size_t i = 0; i < doc.trees.size(); ++i) add(printTree(i));
        for (size_t i = 0; i < doc.transitions.size(); ++i) add(printTransition(i));
        for (size_t i = 0; i < doc.actionLists.size(); ++i) add(printActionList(i));
        std::string out;
        for (const std::string& b : blocks) out += (out.empty() ? "" : "\n") + b;
        return out;
    }

private:
    // A reference by index: the item's name, `none` for -1 where allowed, else the number.
    static std::string ref(const std::vector<std::string>& names, int index) {
        if (index >= 0 && size_t(index) < names.size()) return names[size_t(index)];
        // An index that is out of range and not -1 is printed as its raw number.
        return index == -1 ? "none" : number(index);
    }

    std::string elementRef(int id) const {
        // An id that is a valid tree index resolves to that tree's name before any element id is
        // looked up.
        if (id >= 0 && size_t(id) < doc.trees.size()) return elementNames.at(&doc.trees[size_t(id)]);
        const auto it = namesById.find(id);
        return it == namesById.end() ? number(id) : it->second;
    }

    // Elements that must be named: trees, elements with an id other than -1, and the first
    // child with id -1 of a point list whose points look for that id.
    static bool pointsNameAnonymous(const GuiElementDef& list) {
        for (const GuiPointDef& p : list.points)
            if (p.childId == -1) return true;
        return false;
    }

    // Walks the tree parents first. Trees come in with nameAlways set. Under a point list whose
    // points refer to -1, only the first child with id -1 is collected, because anonymousWanted is
    // cleared after that child.
    void collectElements(const GuiElementDef& e, bool nameAlways, std::vector<const GuiElementDef*>* named) {
        if (e.id != -1 || nameAlways) named->push_back(&e);
        bool anonymousWanted = e.type == GuiRecordType::PointList && pointsNameAnonymous(e);
        for (const GuiElementDef& c : e.children) {
            collectElements(c, anonymousWanted && c.id == -1, named);
            if (c.id == -1) anonymousWanted = false;
        }
    }

    void nameElements() {
        std::vector<const GuiElementDef*> named;
        for (const GuiElementDef& tree : doc.trees) collectElements(tree, true, &named);
        NameTable table;
        for (const GuiElementDef* e : named) table.reserve(e->name);
        for (const GuiElementDef* e : named) {
            const bool tree = isTree(e);
            const std::string name =
                table.take(e->name, tree ? "tree" + number(long(e - doc.trees.data())) : madeElementName(e->id));
            elementNames[e] = name;
            // try_emplace keeps the first element in walk order for each id. Trees are left out
            // because elementRef reaches them by index.
            if (!tree) namesById.try_emplace(e->id, name);
        }
    }

    bool isTree(const GuiElementDef* e) const {
        // Tests whether the pointer lies inside the storage of doc.trees. The emptiness check
        // avoids comparing against the data pointer of an empty vector.
        return !doc.trees.empty() && e >= doc.trees.data() && e < doc.trees.data() + doc.trees.size();
    }

    std::string printStrings() const {
        std::string out;
        for (size_t i = 0; i < doc.strings.size(); ++i) out += "string " + strings[i] + " " + text(doc.strings[i].text) + "\n";
        return out;
    }

    std::string printImages() const {
        std::string out;
        for (size_t i = 0; i < doc.images.size(); ++i) {
            const GuiImageDef& image = doc.images[i];
            out += "image " + images[i];
            // A negative recolourOf marks an image read from a file, with an optional unquoted
            // header. Any other value prints the source image and its comma-separated float
            // matrix.
            if (image.recolourOf < 0) {
                out += " " + text(image.file);
                if (!image.header.empty()) out += " header=" + image.header;
            } else {
                out += " recolour=" + ref(images, image.recolourOf) + " matrix=";
                for (size_t k = 0; k < image.matrix.size(); ++k) out += (k ? "," : "") + real(image.matrix[k]);
            }
            out += "\n";
        }
        return out;
    }

    std::string printRects() const {
        std::string out;
        for (size_t i = 0; i < doc.rects.size(); ++i) {
            const GuiRectDef& r = doc.rects[i];
            out += "rect " + rects[i] + " " + number(r.x) + " " + number(r.y) + " " + number(r.w) + " " + number(r.h) + "\n";
        }
        return out;
    }

    std::string printFonts() const {
        std::string out;
        for (size_t i = 0; i < doc.fonts.size(); ++i) {
            const GuiFontDef& font = doc.fonts[i];
            out += "font " + fonts[i] + " " + text(font.file);
            // The " textures=" prefix comes before the first entry only; later entries are joined
            // by commas.
            for (size_t k = 0; k < font.textures.size(); ++k) out += (k ? "," : " textures=") + ref(images, font.textures[k]);
            out += "\n";
        }
        return out;
    }

    std::string printTree(size_t index) const {
        std::string out;
        printElement(doc.trees[index], 0, &out);
        return out;
    }

    void printElement(const GuiElementDef& e, int depth, std::string* out) const {
        const std::string indent(size_t(depth) * 2, ' ');
        const char* kind = guiSourceWordFor(kGuiElementKinds, e.type);
        *out += indent + (depth == 0 ? "tree " : "") + (kind ? kind : number(e.type)) + " ";
        const auto name = elementNames.find(&e);
        // An unnamed element prints "-". A named element below the root also shows "@" and its id,
        // so the id is kept even though the name is chosen.
        if (name == elementNames.end()) *out += "-";
        else *out += name->second + (depth == 0 ? "" : "@" + number(e.id));
        *out += " " + number(e.x) + " " + number(e.y) + " " + number(e.w) + " " + number(e.h);
        *out += elementAttributes(e);
        if (e.hidden) *out += " hidden";
        if (e.disabled) *out += " disabled";
        if (e.noHitTest) *out += " no-hit";
        *out += "\n";
        // Children are printed before points, and points sit one level deeper than the list
        // itself.
        for (const GuiElementDef& c : e.children) printElement(c, depth + 1, out);
        for (const GuiPointDef& p : e.points) {
            *out += indent + "  point " + pointChild(e, p.childId);
            for (const int16_t v : p.xy) *out += " " + number(v);
            *out += "\n";
        }
    }

    std::string pointChild(const GuiElementDef& list, int16_t id) const {
        for (const GuiElementDef& c : list.children) {
            const auto name = elementNames.find(&c);
            // Returns the first named child with the point's id; for id -1 that is the anonymous
            // child that collectElements named.
            if (c.id == id && name != elementNames.end()) return name->second;
        }
        return number(id);
    }

    std::string elementAttributes(const GuiElementDef& e) const {
        std::string out;
        switch (e.type) {
            case GuiRecordType::Image:
            case GuiRecordType::TiledImage:
                out += " image=" + ref(images, e.image) + " rect=" + ref(rects, e.rect);
                break;
            case GuiRecordType::ColourBox: out += " colour=" + colour(e.colour, 8); break;
            case GuiRecordType::Text:
            case GuiRecordType::ColouredText: out += textAttributes(e); break;
            case GuiRecordType::Button:
            case GuiRecordType::ButtonWithRects: {
                static constexpr const char* kStates[] = {"normal", "hover", "disabled", "pressed"};
                const bool rects = e.type == GuiRecordType::ButtonWithRects;
                // Plain buttons print the normal, hover and disabled states. Buttons with rects
                // also print pressed, and each state adds a rect after its match and replacement
                // images.
                for (size_t k = 0; k < (rects ? 4u : 3u); ++k) {
                    const GuiButtonStateDef& s = e.buttonStates[k];
                    out += std::string(" ") + kStates[k] + "=" + ref(images, s.match) + "," + ref(images, s.replacement);
                    // this-> is needed because the local bool rects hides the member.
                    if (rects) out += "," + ref(this->rects, s.rect);
                }
                break;
            }
            case GuiRecordType::Shape:
                out += " shape=" + codedWord(e.shape, kGuiShapes);
                if (e.shapeFlags != 0) out += " shape-flags=" + flagWords(e.shapeFlags, kGuiShapeFlags);
                // Comparing with a default-constructed element means only a width that differs
                // from the default is printed.
                if (e.lineWidth != GuiElementDef().lineWidth) out += " width=" + number(e.lineWidth);
                out += " colour=" + colour(e.colour, 8);
                break;
            default: break;
        }
        if (e.type != GuiRecordType::TiledImage) return out;
        const unsigned tiling = ImageFlag::TileX | ImageFlag::TileY;
        // The tile bits are left out of flags= because the presence of tile-x= and tile-y= already
        // carries them. Flags are taken as 16 bits.
        const unsigned flags = uint16_t(e.imageFlags) & ~tiling;
        if (flags != 0) out += " flags=" + flagWords(flags, kGuiImageFlags);
        if (e.imageFlags & ImageFlag::TileX) out += " tile-x=" + real(e.tileScaleX);
        if (e.imageFlags & ImageFlag::TileY) out += " tile-y=" + real(e.tileScaleY);
        return out;
    }

    std::string textAttributes(const GuiElementDef& e) const {
        const bool coloured = e.type == GuiRecordType::ColouredText;
        std::string out = " font=" + ref(fonts, e.font) + " text=" + text(e.text);
        const bool styledColour = coloured && (e.textFlags & TextFlag::Styled);
        // On coloured text, the Styled bit is carried by colour= rather than by flags. Plain text
        // keeps Styled among its flags and prints no colour.
        const unsigned flags = uint16_t(e.textFlags) & ~unsigned(styledColour ? TextFlag::Styled : 0);
        if (flags != 0) out += " flags=" + flagWords(flags, kGuiTextFlags);
        if (!same(e.scale, GuiElementDef().scale)) out += " scale=" + real(e.scale);
        if (e.wobble) out += " wobble=" + number(e.wobbleAmplitude) + "," + number(e.wobblePeriod);
        if (styledColour) out += " colour=" + colour(e.colour, 8);
        return out;
    }

    std::string printTransition(size_t index) const {
        const GuiTransitionDef& t = doc.transitions[index];
        std::string out = "transition " + transitions[index] + "\n";
        for (const GuiTrackDef& track : t.tracks) {
            out += "  track " + elementRef(track.elementId);
            // The anchor is printed only when it differs from a default-constructed track's.
            if (track.anchor != GuiTrackDef().anchor) out += " anchor=" + codedWord(track.anchor, kGuiAnchors);
            out += "\n";
            for (const GuiKeyDef& k : track.keys) out += printKey(k);
        }
        return out;
    }

    std::string printKey(const GuiKeyDef& k) const {
        const GuiKeyDef defaults;
        std::string out = "    key " + number(k.time) + " " + number(k.x) + " " + number(k.y);
        if (k.easing != defaults.easing) out += " easing=" + codedWord(k.easing, kGuiEasings);
        if (k.hasOpacity) out += " opacity=" + number(k.opacity);
        if (k.action != defaults.action) out += " actions=" + ref(actionLists, k.action);
        if (k.hasExtra) out += " extra=" + real(k.extra);
        // Flags equal to kKeyDetaches print as the bare word detach, which the reader turns back
        // into kKeyDetaches. Any other non-default value prints as a number.
        if (k.flags == kKeyDetaches) out += " detach";
        else if (k.flags != defaults.flags) out += " flags=" + number(k.flags);
        return out + "\n";
    }

    std::string printActionList(size_t index) const {
        std::string out = "actions " + actionLists[index] + "\n";
        for (const GuiActionDef& a : doc.actionLists[index].actions) out += "  " + printAction(a) + "\n";
        return out;
    }

    std::string printAction(const GuiActionDef& a) const {
        const char* word = guiSourceWordFor(kGuiActionStatements, a.kind);
        // A kind with no statement word prints as a marker line with the kind number.
        if (!word) return "unknown-action-" + number(a.kind);
        std::string out = word;
        // Kinds ordered before SendCommand all take a target element as their first operand.
        if (a.kind < GuiActionKind::SendCommand) out += " " + elementRef(a.elementId);
        switch (a.kind) {
            case GuiActionKind::SetImage: return out + " " + ref(images, a.value);
            case GuiActionKind::SetImageRect: return out + " " + ref(rects, a.value);
            case GuiActionKind::SetColour:
                // The three 8-bit channels are packed as RRGGBB and printed with six digits.
                return out + " " + colour(uint32_t(a.red) << 16 | uint32_t(a.green) << 8 | a.blue, 6);
            case GuiActionKind::SetText: return out + " " + text(a.text);
            case GuiActionKind::SetEnabled: return out + (a.flag ? " on" : " off");
            case GuiActionKind::ClearCommands: return out;
            case GuiActionKind::RunActionList: return out + " " + ref(actionLists, a.value);
            // " now" is added when the flag is false.
            case GuiActionKind::StartTransition: return out + " " + ref(transitions, a.value) + (a.flag ? "" : " now");
            case GuiActionKind::SetCommand:
            case GuiActionKind::SetCommandOnce:
                // Only values below kFirstStateCommand that also index an action list print as
                // that list's name; all other values stay numbers.
                if (a.value >= 0 && a.value < kFirstStateCommand && size_t(a.value) < actionLists.size())
                    return out + " " + actionLists[size_t(a.value)];
                return out + " " + number(a.value);
            default: return out + " " + number(a.value);  // SendCommand
        }
    }

    const GuiDocument& doc;
    std::vector<std::string> strings, images, rects, fonts, transitions, actionLists;
    // Keyed by address, because an element's name depends on where it is in the tree and not only
    // on its id.
    std::map<const GuiElementDef*, std::string> elementNames;
    std::map<int, std::string> namesById;  // the first element with each lookup id, as findElement finds it
};

}  // namespace

std::string printGuiSource(const GuiDocument& doc) { return Printer(doc).print(); }
