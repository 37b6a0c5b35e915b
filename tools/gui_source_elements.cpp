// Builds the element lines of GUI source trees: kinds, positions, attributes, the lines
// under them and the points of point lists.
#include "tools/gui_source_build.h"

namespace {

// Passed as the upper limit to reader.flags. Shape flags use UINT8_MAX instead.
constexpr long long kInt16Bits = 0xFFFF;  // flag fields take any bit pattern of their 16 bits
// The order matches the buttonStates index. A plain Button reads only the first three.
constexpr const char* kButtonStates[] = {"normal", "hover", "disabled", "pressed"};

}  // namespace

void GuiSourceBuild::buildElement(const SourceLine& line, size_t kindWord, int treeIndex, GuiElementDef* e) {
    e->place = line.place;
    // A tree root takes its name from the word after the kind and its tree index as id. Other
    // elements take both from the declaration pass.
    if (treeIndex >= 0) {
        e->name = guiLabelName(line, kindWord + 1);
        e->id = int16_t(treeIndex);
    } else {
        e->name = elementName(line);
        e->id = elementId(line);
    }
    GuiValueReader reader(line.place, faults);
    // The header needs the kind, a name and X, Y, W and H. With kindWord 1 on a tree line, that
    // means at least 7 words.
    if (line.words.size() < kindWord + 6) {
        reader.fault(treeIndex >= 0 ? "`tree` needs KIND NAME X Y W H" : "an element needs KIND NAME|- X Y W H");
    } else {
        const SourceWord& kindText = line.words[kindWord];
        // A quoted kind never matches, and the message shows it with its quotes.
        const GuiSourceName* kind = kindText.quoted ? nullptr : findGuiSourceWord(kGuiElementKinds, kindText.raw);
        if (kind) {
            e->type = kind->value;
        } else {
            reader.fault("unknown element kind `" + (kindText.quoted ? "\"" + kindText.text + "\"" : kindText.raw) + "`");
        }
        // The coordinates are read even when the kind is unknown, so their faults are reported
        // too.
        readInt16Words(reader, line, kindWord + 2, {&e->x, &e->y, &e->w, &e->h});
        // Attributes are read only for a known kind. With an unknown kind, stray attribute words
        // go unreported.
        if (kind) {
            GuiAttributes attrs(line, kindWord + 6, faults);
            e->hidden = attrs.bare("hidden");
            e->disabled = attrs.bare("disabled");
            e->noHitTest = attrs.bare("no-hit");
            buildElementFields(line, attrs, e);
            attrs.finish();
        }
    }
    // The lines under an element are built even when its header faulted.
    for (const SourceLine& child : line.children) {
        if (child.broken) continue;
        if (guiStatement(child) == "point") {
            // A point counts only under a point-list. With an unknown kind, e->type keeps the
            // value it had on entry.
            if (e->type == GuiRecordType::PointList) {
                e->points.emplace_back();
                buildPoint(child, line, &e->points.back());
            } else {
                faults.add(child.place, "`point` lines belong under a point-list");
            }
            continue;
        }
        e->children.emplace_back();
        // Nested elements have their kind at word 0 and no tree index, so their name and id come
        // from the declaration pass.
        buildElement(child, 0, -1, &e->children.back());
    }
}

void GuiSourceBuild::buildElementFields(const SourceLine& line, GuiAttributes& attrs, GuiElementDef* e) {
    GuiValueReader reader(line.place, faults);
    // Each reference is required. A missing key is reported by value(), and resolve is not called.
    auto reference = [&](const char* key, GuiNamespace ns, bool noneAllowed, int16_t* out) {
        if (const std::string* v = attrs.value(key, true)) resolve(ns, *v, line.place, noneAllowed, out);
    };
    auto colour = [&](bool required) {
        const std::string* v = attrs.value("colour", required);
        // Reads an 8-digit colour, unlike the 6-digit one in set-colour actions. The result is
        // true only when the attribute is present and parses.
        return v && reader.colour(*v, 8, &e->colour);
    };
    switch (e->type) {
        case GuiRecordType::Image:
        case GuiRecordType::TiledImage:
            reference("image", GuiNamespace::Image, true, &e->image);
            reference("rect", GuiNamespace::Rect, false, &e->rect);
            break;
        case GuiRecordType::ColourBox: colour(true); break;
        case GuiRecordType::Text:
        case GuiRecordType::ColouredText: buildTextFields(line, attrs, e); break;
        case GuiRecordType::Button:
        case GuiRecordType::ButtonWithRects: {
            const bool rects = e->type == GuiRecordType::ButtonWithRects;
            std::vector<std::string_view> parts;
            // Each state is a list of two images, match and replacement, plus a rect for
            // ButtonWithRects. Every part accepts `none`. A state that is missing or malformed is
            // skipped, and the other states are still read.
            for (size_t k = 0; k < (rects ? 4u : 3u); ++k) {
                const std::string* v = attrs.value(kButtonStates[k], true);
                if (!v || !reader.list(*v, rects ? 3 : 2, &parts)) continue;
                GuiButtonStateDef& state = e->buttonStates[k];
                resolve(GuiNamespace::Image, parts[0], line.place, true, &state.match);
                resolve(GuiNamespace::Image, parts[1], line.place, true, &state.replacement);
                if (rects) resolve(GuiNamespace::Rect, parts[2], line.place, true, &state.rect);
            }
            break;
        }
        case GuiRecordType::Shape: {
            int shape = 0;
            long long flags = 0;
            // The shape is required and coded; shape-flags and width are optional.
            if (const std::string* v = attrs.value("shape", true); v && reader.coded(*v, kGuiShapes, UINT8_MAX, &shape))
                e->shape = uint8_t(shape);
            if (const std::string* v = attrs.value("shape-flags"); v && reader.flags(*v, kGuiShapeFlags, UINT8_MAX, &flags))
                e->shapeFlags = uint8_t(flags);
            if (const std::string* v = attrs.value("width")) reader.uint8(*v, &e->lineWidth);
            colour(true);
            break;
        }
        default: break;
    }
    // Only TiledImage reads flags, tile-x and tile-y. On other kinds these words stay untaken, and
    // finish reports them.
    if (e->type != GuiRecordType::TiledImage) return;
    long long flags = 0;
    if (const std::string* v = attrs.value("flags"); v && reader.flags(*v, kGuiImageFlags, kInt16Bits, &flags)) {
        // The tile bits may come only from tile-x= and tile-y=. Written in flags, they are
        // reported and stripped, and the other bits are kept.
        if (flags & (ImageFlag::TileX | ImageFlag::TileY)) reader.fault("the tiling flags are set by `tile-x=` and `tile-y=`");
        e->imageFlags = int16_t(flags & ~(ImageFlag::TileX | ImageFlag::TileY));
    }
    // For example, tile-y=0.5 stores a scale of 0.5 and sets TileY. If the number fails to parse,
    // the bit stays clear.
    if (const std::string* v = attrs.value("tile-x"); v && reader.real(*v, &e->tileScaleX))
        e->imageFlags = int16_t(e->imageFlags | ImageFlag::TileX);
    if (const std::string* v = attrs.value("tile-y"); v && reader.real(*v, &e->tileScaleY))
        e->imageFlags = int16_t(e->imageFlags | ImageFlag::TileY);
}

void GuiSourceBuild::buildTextFields(const SourceLine& line, GuiAttributes& attrs, GuiElementDef* e) {
    GuiValueReader reader(line.place, faults);
    const bool coloured = e->type == GuiRecordType::ColouredText;
    if (const std::string* v = attrs.value("font", true)) resolve(GuiNamespace::Font, *v, line.place, false, &e->font);
    if (const std::string* v = attrs.value("text", true)) {
        // The text must be quoted. An unquoted text= is reported and leaves e->text unset.
        if (attrs.quoted("text")) e->text = *v;
        else reader.fault("`text=` takes a text in quotes");
    }
    long long flags = 0;
    if (const std::string* v = attrs.value("flags"); v && reader.flags(*v, kGuiTextFlags, kInt16Bits, &flags)) {
        // Styled on a coloured text is reported, but the flags are still stored as written.
        if (coloured && (flags & TextFlag::Styled)) {
            reader.fault("`styled` is not written on a coloured-text; `colour=` stands for it");
        }
        e->textFlags = int16_t(flags);
    }
    if (const std::string* v = attrs.value("scale")) reader.real(*v, &e->scale);
    std::vector<std::string_view> parts;
    if (const std::string* v = attrs.value("wobble"); v && reader.list(*v, 2, &parts)) {
        // Wobble is set only when both parts parse: a uint8 amplitude and an int16 period.
        e->wobble = reader.uint8(parts[0], &e->wobbleAmplitude) && reader.int16(parts[1], &e->wobblePeriod);
    }
    // A plain text returns before reading colour=, so that word stays untaken and finish reports
    // it.
    if (!coloured) return;
    if (const std::string* v = attrs.value("colour"); v && reader.colour(*v, 8, &e->colour))
        e->textFlags = int16_t(e->textFlags | TextFlag::Styled);
}

// point CHILD X1 Y1 X2 Y2 X3 Y3 X4 Y4, where CHILD is a named child of the point list.
void GuiSourceBuild::buildPoint(const SourceLine& point, const SourceLine& list, GuiPointDef* p) {
    p->place = point.place;
    refuseChildren(point);
    GuiValueReader reader(point.place, faults);
    // A point line needs the statement word, CHILD and eight coordinates, so ten words.
    if (point.words.size() < 10 || point.words[1].quoted) {
        reader.fault("`point` needs CHILD X1 Y1 X2 Y2 X3 Y3 X4 Y4");
        return;
    }
    const std::string& child = point.words[1].raw;
    const SourceLine* found = nullptr;
    // Only the direct, named, non-point children of this point-list count. The first one whose
    // name matches is used.
    for (const SourceLine& c : list.children) {
        if (!c.broken && guiStatement(c) != "point" && !elementName(c).empty() && elementName(c) == child) {
            found = &c;
            break;
        }
    }
    if (found) {
        p->childId = elementId(*found);
    } else {
        // Tells a name declared elsewhere apart from one not declared at all. In both cases
        // childId keeps its value.
        if (names[size_t(GuiNamespace::Element)].count(child)) reader.fault("`" + child + "` is not a child of this point-list");
        else reader.fault("unresolved element `" + child + "`");
    }
    int16_t* xy = p->xy.data();
    // The coordinates are read even when the child is not found, so their faults are reported as
    // well.
    readInt16Words(reader, point, 2, {xy, xy + 1, xy + 2, xy + 3, xy + 4, xy + 5, xy + 6, xy + 7});
    // A point line takes no attributes, so finish reports any word past the eighth coordinate.
    GuiAttributes(point, 10, faults).finish();
}
