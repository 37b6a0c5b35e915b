// checkGuiDocument: the rules on numbers that a GUI document keeps before it is written,
// so that the game, which accepts bad references silently, never meets one.
#include "tools/gui_document_check.h"

#include <cmath>
#include <cstdint>
#include <map>

#include "gui/gui_action_kind.h"
#include "gui/image_element.h"
#include "gui/resource_set.h"
#include "gui/transition.h"
#include "tools/gui_font_record.h"

namespace {

// Every count and text length is stored as an int16, so 32767 is the largest any of them may be.
constexpr size_t kMaxStoredCount = INT16_MAX;  // counts and lengths are stored as int16
// Anchor and easing numbers run from 0 up to these last values. They are uint8 fields, so the
// single test against the upper bound covers both ends.
constexpr int kLastAnchor = TransitionAnchor::BottomRight;
constexpr int kLastEasing = TransitionEasing::InOut;
// Key flags keep only bits 0-1, so 0 to 3 are allowed; bits 6 and 7 are added only in the stored
// byte, by storedFlags.
constexpr int kLastKeyFlags = 3;  // the kept bits 0-1

// plural(1, "font") gives "1 font" and plural(3, "font") gives "3 fonts".
std::string plural(size_t n, const char* what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }

// Appends one message per fault instead of stopping at the first. The nestedIds_ table is filled
// while trees are checked and read back when transition tracks and actions resolve element ids, so
// those checks must run after every tree has been checked.
class DocumentChecker {
public:
    DocumentChecker(const GuiDocument& doc, std::vector<std::string>* errors) : doc_(doc), errors_(errors) {}

    // Section counts come first, then every section in stored order. The trees are deliberately
    // checked before transitions and action lists, because the element ids those sections name are
    // resolved against the ids collected from the trees.
    void run() {
        checkCount(doc_.strings.size(), "string", {}, "the document");
        checkCount(doc_.images.size(), "image", {}, "the document");
        checkCount(doc_.rects.size(), "rect", {}, "the document");
        checkCount(doc_.fonts.size(), "font", {}, "the document");
        checkCount(doc_.trees.size(), "tree", {}, "the document");
        checkCount(doc_.transitions.size(), "transition", {}, "the document");
        checkCount(doc_.actionLists.size(), "action list", {}, "the document");
        for (size_t i = 0; i < doc_.strings.size(); ++i) checkString(i);
        for (size_t i = 0; i < doc_.images.size(); ++i) checkImage(i);
        for (size_t i = 0; i < doc_.fonts.size(); ++i) checkFont(i);
        for (size_t t = 0; t < doc_.trees.size(); ++t) {
            // number restarts at 0 for each tree, so element numbers in messages count within
            // their own tree.
            int number = 0;
            checkElement(doc_.trees[t], t, number, 1);
        }
        for (size_t i = 0; i < doc_.transitions.size(); ++i) checkTransition(i);
        for (size_t i = 0; i < doc_.actionLists.size(); ++i) checkActionList(i);
    }

private:
    // "file:line" for an item written in a source, else its place in the sections.
    static std::string placeOf(const SourcePlace& place, const std::string& path) {
        return place.line > 0 ? place.file + ":" + std::to_string(place.line) : path;
    }
    void fault(const SourcePlace& place, const std::string& path, const std::string& message) {
        errors_->push_back(placeOf(place, path) + ": " + message);
    }

    void checkCount(size_t n, const char* what, const SourcePlace& place, const std::string& path) {
        if (n > kMaxStoredCount) fault(place, path, "more than " + plural(kMaxStoredCount, what));
    }
    void checkText(const std::string& text, const SourcePlace& place, const std::string& path) {
        // The NUL test and the length test are independent, so a text that breaks both rules gets
        // two messages.
        if (text.find('\0') != std::string::npos) fault(place, path, "a text holds a NUL character");
        if (text.size() > kMaxStoredCount) fault(place, path, "a text is longer than 32767 characters");
    }
    void checkFinite(float f, const char* what, const SourcePlace& place, const std::string& path) {
        if (!std::isfinite(f)) fault(place, path, std::string(what) + " is not a finite number");
    }
    // An index into a list of count items, or -1 where none is allowed.
    void checkIndex(int index, size_t count, const char* what, bool noneAllowed, const SourcePlace& place,
                    const std::string& path) {
        // A -1 passes only where none is allowed; elsewhere it falls through to the range test.
        // For example, rect -1 with 5 rects gives "rect -1 does not exist (5 rects)".
        if (index == -1 && noneAllowed) return;
        if (index < 0 || size_t(index) >= count)
            fault(place, path, std::string(what) + " " + std::to_string(index) + " does not exist (" +
                                   plural(count, what) + ")");
    }

    void checkString(size_t i) {
        const GuiStringDef& s = doc_.strings[i];
        checkText(s.text, s.place, "string " + std::to_string(i));
    }

    void checkImage(size_t i) {
        const GuiImageDef& image = doc_.images[i];
        const std::string path = "image " + std::to_string(i);
        if (image.recolourOf >= 0) {
            // A recolour may name only an earlier index, so a chain of recolours always ends at an
            // embedded image and cannot loop. Image 2 recolouring image 2 or image 5 is rejected.
            if (size_t(image.recolourOf) >= i)
                fault(image.place, path,
                      "recolours image " + std::to_string(image.recolourOf) + ", which is not an earlier image");
            for (float m : image.matrix) checkFinite(m, "a colour matrix entry", image.place, path);
            // A recoloured image stores only its reference and matrix, so its header, data and
            // file are not checked.
            return;
        }
        // An empty header means the data is stored without the 4-byte header in front.
        if (!image.header.empty() && image.header != "png" && image.header != "jpeg")
            fault(image.place, path, "header \"" + image.header + "\" is neither png nor jpeg");
        // The stored length is a uint32 that also covers the 4-byte header that may be put in
        // front, which is why the limit is UINT32_MAX - 4.
        if (image.data.size() > UINT32_MAX - 4) fault(image.place, path, "the image is larger than 4 GB");
    }

    void checkFont(size_t i) {
        const GuiFontDef& font = doc_.fonts[i];
        const std::string path = "font " + std::to_string(i);
        FontRecordLayout layout;
        // The remaining font checks all depend on the walked layout, so a record that cannot be
        // walked gets only this one message.
        if (!walkFontRecord(font.record.data(), font.record.size(), &layout)) {
            fault(font.place, path,
                  "the record ends inside " + std::string(layout.cutInside) + " at byte " + std::to_string(layout.cutAt));
            return;
        }
        // A 120-byte record whose glyphs end at byte 112 gives "8 bytes after the record's last
        // glyph".
        if (layout.length != font.record.size())
            fault(font.place, path, plural(font.record.size() - layout.length, "byte") + " after the record's last glyph");
        if (font.textures.size() != size_t(layout.textureCount))
            fault(font.place, path,
                  plural(font.textures.size(), "texture image") + ", its record declares " +
                      std::to_string(layout.textureCount));
        // Each texture must be a real image; -1 is refused here.
        for (int16_t image : font.textures) checkIndex(image, doc_.images.size(), "image", false, font.place, path);
        // Glyphs are checked against the texture count the record declares even when the texture
        // table has the wrong size, so one font can get both messages.
        for (const FontRecordGlyph& g : layout.glyphs)
            if (g.textureIndex >= layout.textureCount)
                fault(font.place, path,
                      "glyph " + std::to_string(g.code) + " of page " + std::to_string(g.page) + " uses texture " +
                          std::to_string(g.textureIndex) + " of " + std::to_string(layout.textureCount));
    }

    // ---- elements

    static std::string elementPath(size_t tree, int number, const GuiElementDef& e) {
        // The result reads like "tree 0 > element 4 (okButton)". The root is number 0 and is given
        // as just "tree 0".
        std::string path = "tree " + std::to_string(tree);
        if (number > 0) path += " > element " + std::to_string(number);
        if (!e.name.empty()) path += " (" + e.name + ")";
        return path;
    }

    // number counts the elements of the tree in stored order, the root being 0.
    void checkElement(const GuiElementDef& e, size_t tree, int& number, int depth) {
        const std::string path = elementPath(tree, number, e);
        const SourcePlace& place = e.place;
        // Past the depth limit nothing in this element or its subtree is checked, so no lookup ids
        // from below it are recorded.
        if (depth > kMaxElementDepth) {
            fault(place, path, "elements nested deeper than " + std::to_string(kMaxElementDepth) + " levels");
            return;
        }
        checkLookupId(e, tree, depth, path);
        if (e.type < 0 || e.type > GuiRecordType::Last)
            fault(place, path, "record type " + std::to_string(e.type) + " does not exist");
        checkTypeData(e, path);
        checkCount(e.children.size(), "child", place, path);
        // The counter is incremented before each child, which gives pre-order numbering: the root
        // is 0, its first child 1, that child's first child 2, and so on before the root's second
        // child.
        for (const GuiElementDef& child : e.children) checkElement(child, tree, ++number, depth + 1);
    }

    void checkLookupId(const GuiElementDef& e, size_t tree, int depth, const std::string& path) {
        // Ids below the tree count are reserved for roots, because findElement reads such a number
        // as a tree index.
        const int treeCount = int(doc_.trees.size());
        if (depth == 1) {
            // For example, the tree at index 2 must have a root with lookup id 2.
            if (e.id != int(tree))
                fault(e.place, path, "the root's lookup id " + std::to_string(e.id) + " is not its tree index");
            return;
        }
        // -1 marks an anonymous element, and any number of elements may share it.
        if (e.id == -1) return;
        if (e.id < treeCount) {
            fault(e.place, path,
                  "lookup id " + std::to_string(e.id) + " is below the tree count " + std::to_string(treeCount) +
                      " (ids below it name trees)");
            return;
        }
        // The first element to use an id keeps it, and every later user is reported together with
        // the first one's place.
        const auto [it, added] = nestedIds_.emplace(e.id, placeOf(e.place, path));
        if (!added) fault(e.place, path, "lookup id " + std::to_string(e.id) + " is also used by " + it->second);
    }

    void checkTypeData(const GuiElementDef& e, const std::string& path) {
        const SourcePlace& place = e.place;
        const size_t images = doc_.images.size(), rects = doc_.rects.size();
        // Only the fields of the element's own record type are checked, because only those are
        // stored.
        switch (e.type) {
            case GuiRecordType::TiledImage:
                // A tile scale is stored only when its flag bit is set, so an unset one is not
                // checked. After these tests, TiledImage falls through to the image and rect
                // checks it shares with Image.
                if (e.imageFlags & ImageFlag::TileX) checkFinite(e.tileScaleX, "the x tile scale", place, path);
                if (e.imageFlags & ImageFlag::TileY) checkFinite(e.tileScaleY, "the y tile scale", place, path);
                [[fallthrough]];
            case GuiRecordType::Image:
                // The image may be -1 for none, but the rect must exist.
                checkIndex(e.image, images, "image", true, place, path);
                checkIndex(e.rect, rects, "rect", false, place, path);
                break;
            case GuiRecordType::Text:
            case GuiRecordType::ColouredText:
                checkIndex(e.font, doc_.fonts.size(), "font", false, place, path);
                checkText(e.text, place, path);
                checkFinite(e.scale, "the scale", place, path);
                break;
            case GuiRecordType::Button:
            case GuiRecordType::ButtonWithRects: {
                const bool withRects = e.type == GuiRecordType::ButtonWithRects;
                // A Button stores three states (normal, hover and disabled) without rects, so its
                // fourth state and all its rect fields are never checked. A ButtonWithRects stores
                // all four states, each with a rect.
                for (size_t s = 0; s < (withRects ? 4u : 3u); ++s) {
                    const GuiButtonStateDef& state = e.buttonStates[s];
                    checkIndex(state.match, images, "image", true, place, path);
                    checkIndex(state.replacement, images, "image", true, place, path);
                    if (withRects) checkIndex(state.rect, rects, "rect", true, place, path);
                }
                break;
            }
            case GuiRecordType::PointList: checkPoints(e, path); break;
            default: break;
        }
    }

    // Each point names a child at or after the child of the point before it, as the game
    // searches for them.
    void checkPoints(const GuiElementDef& e, const std::string& path) {
        checkCount(e.points.size(), "point", e.place, path);
        // from is the child position where the previous point found its match, so each search
        // scans forward from there, as the game's search does. With children ids [40, 41, 42] and
        // points naming 41 and then 40, 41 is found at position 1, so 40 is not found from there
        // on. It is then found among the earlier children, which gives "child 40 comes before the
        // child of the point before it".
        size_t from = 0;
        for (size_t k = 0; k < e.points.size(); ++k) {
            const GuiPointDef& p = e.points[k];
            size_t c = from;
            while (c < e.children.size() && (p.childId < 0 || e.children[c].id != p.childId)) ++c;
            if (c < e.children.size()) {
                // from stays on the matched child rather than moving past it, so consecutive
                // points may name the same child.
                from = c;
                continue;
            }
            // A point that fails leaves from unchanged, so the next point still searches from the
            // last successful match.
            bool earlier = false;
            for (size_t b = 0; b < from; ++b) earlier |= p.childId >= 0 && e.children[b].id == p.childId;
            fault(p.place, path + ", point " + std::to_string(k),
                  earlier ? "child " + std::to_string(p.childId) + " comes before the child of the point before it"
                          : std::to_string(p.childId) + " names no child of the point list");
        }
    }

    // ---- transitions and actions

    bool isTree(int id) const { return id >= 0 && size_t(id) < doc_.trees.size(); }
    // As the game's findElement resolves it: a tree index, else a nested lookup id.
    bool resolves(int id) const { return isTree(id) || (id >= 0 && nestedIds_.count(int16_t(id)) > 0); }
    // An id resolves when it is a tree index or an id that checkElement recorded. Ids inside
    // subtrees too deep to be checked were never recorded, so they do not resolve.
    void checkElementId(int id, const SourcePlace& place, const std::string& path) {
        if (!resolves(id)) fault(place, path, "element " + std::to_string(id) + " does not exist");
    }

    void checkTransition(size_t i) {
        const GuiTransitionDef& t = doc_.transitions[i];
        const std::string path = "transition " + std::to_string(i);
        checkCount(t.tracks.size(), "track", t.place, path);
        for (size_t k = 0; k < t.tracks.size(); ++k) {
            const GuiTrackDef& track = t.tracks[k];
            const std::string trackPath = path + ", track " + std::to_string(k);
            checkElementId(track.elementId, track.place, trackPath);
            if (track.anchor > kLastAnchor)
                fault(track.place, trackPath, "anchor " + std::to_string(track.anchor) + " does not exist");
            checkCount(track.keys.size(), "key", track.place, trackPath);
            // Each key is compared only with the key just before it. Because that comparison is
            // strict, the times of the whole track must strictly increase.
            for (size_t j = 0; j < track.keys.size(); ++j)
                checkKey(track, j, j > 0 ? &track.keys[j - 1] : nullptr, trackPath + ", key " + std::to_string(j));
        }
    }

    void checkKey(const GuiTrackDef& track, size_t j, const GuiKeyDef* before, const std::string& path) {
        const GuiKeyDef& k = track.keys[j];
        if (k.time < 0) fault(k.place, path, "time " + std::to_string(k.time) + " is negative");
        // For times 0, 5, 5, key 2 gives "time 5 does not come after the key before it (5)".
        if (before && k.time <= before->time)
            fault(k.place, path,
                  "time " + std::to_string(k.time) + " does not come after the key before it (" +
                      std::to_string(before->time) + ")");
        if (k.easing > kLastEasing) fault(k.place, path, "easing " + std::to_string(k.easing) + " does not exist");
        if (k.flags > kLastKeyFlags) fault(k.place, path, "key flags " + std::to_string(k.flags) + " are not 0-3");
        // A key with the detach flags value is allowed only on a track whose element is a tree
        // root.
        if (k.flags == kKeyDetaches && !isTree(track.elementId))
            fault(k.place, path, "a detach key on element " + std::to_string(track.elementId) +
                                     ", which is not a tree root");
        // A key's action may be -1, meaning it runs no action list.
        checkIndex(k.action, doc_.actionLists.size(), "action list", true, k.place, path);
        // The extra value is stored only when hasExtra is set, so only then is it checked.
        if (k.hasExtra) checkFinite(k.extra, "the extra value", k.place, path);
    }

    void checkActionList(size_t i) {
        const GuiActionListDef& list = doc_.actionLists[i];
        const std::string path = "action list " + std::to_string(i);
        checkCount(list.actions.size(), "action", list.place, path);
        for (size_t k = 0; k < list.actions.size(); ++k)
            checkAction(list.actions[k], path + ", action " + std::to_string(k));
    }

    void checkAction(const GuiActionDef& a, const std::string& path) {
        const SourcePlace& place = a.place;
        switch (a.kind) {
            // SendCommand stores only a command number, which has no range to check here, and it
            // names no element.
            case GuiActionKind::SendCommand: return;
            // RunActionList and StartTransition name no element and return before the element
            // check. Their value must be a real index, and -1 is refused.
            case GuiActionKind::RunActionList:
                checkIndex(a.value, doc_.actionLists.size(), "action list", false, place, path);
                return;
            case GuiActionKind::StartTransition:
                checkIndex(a.value, doc_.transitions.size(), "transition", false, place, path);
                return;
            // SetImage may clear the image with -1, but SetImageRect must name an existing rect.
            case GuiActionKind::SetImage: checkIndex(a.value, doc_.images.size(), "image", true, place, path); break;
            case GuiActionKind::SetImageRect: checkIndex(a.value, doc_.rects.size(), "rect", false, place, path); break;
            case GuiActionKind::SetText: checkText(a.text, place, path); break;
            case GuiActionKind::SetColour:
            case GuiActionKind::SetCommandOnce:
            case GuiActionKind::SetEnabled:
            case GuiActionKind::SetCommand:
            case GuiActionKind::ClearCommands: break;
            // An unknown kind returns without an element check, since nothing is known about its
            // fields.
            default: fault(place, path, "action kind " + std::to_string(a.kind) + " does not exist"); return;
        }
        // Every element action kind reaches this check once its own check is done.
        checkElementId(a.elementId, place, path);
    }

    const GuiDocument& doc_;
    std::vector<std::string>* errors_;
    // The map is keyed by the stored int16 id, and the first element to use an id keeps it.
    std::map<int16_t, std::string> nestedIds_;  // lookup id -> where it was first used
};

}  // namespace

bool checkGuiDocument(const GuiDocument& doc, std::vector<std::string>* errors) {
    // Success means this run added no errors, so messages already in the vector from earlier
    // checks do not make this call fail.
    const size_t before = errors->size();
    DocumentChecker(doc, errors).run();
    return errors->size() == before;
}
