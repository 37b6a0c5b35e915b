// readGuiElement: builds the widget of each element record and its subtree.
#include <memory>
#include <string>
#include <vector>

#include "gui/button_element.h"
#include "gui/colour_box_element.h"
#include "gui/image_element.h"
#include "gui/point_list_element.h"
#include "gui/resource_set.h"
#include "gui/resource_set_stream.h"
#include "gui/scaling_group_element.h"
#include "gui/shape_element.h"
#include "gui/text_element.h"
#include "gui/wobble_text_element.h"

namespace {

ArgbColour readArgb(ByteStream& s) {
    ArgbColour c = 0;
    for (int k = 0; k < 4; ++k) c = (c << 8) | s.readU8();
    return c;
}

// An image element needs its source rectangle, so a rect outside the list is malformed data.
const Rect& readRect(ByteStream& s, const GuiResourceSet& set) {
    const Rect* rect = set.rects.at(readGuiInt16(s));
    if (!rect) throw new IOException();
    return *rect;
}

std::unique_ptr<ImageElement> readImage(ByteStream& s, const GuiResourceSet& set, const Rect& r) {
    Texture* texture = set.images.at(readGuiInt16(s));
    return std::make_unique<ImageElement>(r, texture, readRect(s, set));
}

std::unique_ptr<ImageElement> readTiledImage(ByteStream& s, const GuiResourceSet& set, const Rect& r) {
    std::unique_ptr<ImageElement> image = readImage(s, set, r);
    image->imageFlags = readGuiInt16(s);
    // A record cut short inside the scales is refused rather than read on out of step.
    if ((image->imageFlags & ImageFlag::TileX) && !s.tryReadFloat(&image->tileScaleX)) throw new IOException();
    if ((image->imageFlags & ImageFlag::TileY) && !s.tryReadFloat(&image->tileScaleY)) throw new IOException();
    return image;
}

std::unique_ptr<ButtonElement> readButton(ByteStream& s, const GuiResourceSet& set, const Rect& r) {
    auto button = std::make_unique<ButtonElement>(r);
    for (ButtonState* state : {&button->normal, &button->hover, &button->disabled}) {
        state->match = set.images.at(readGuiInt16(s));
        state->replacement = set.images.at(readGuiInt16(s));
    }
    button->pressed = button->normal;
    return button;
}

std::unique_ptr<ButtonElement> readButtonWithRects(ByteStream& s, const GuiResourceSet& set, const Rect& r) {
    auto button = std::make_unique<ButtonElement>(r);
    for (ButtonState* state : {&button->normal, &button->hover, &button->disabled, &button->pressed}) {
        state->match = set.images.at(readGuiInt16(s));
        state->replacement = set.images.at(readGuiInt16(s));
        state->rect = set.rects.at(readGuiInt16(s));
    }
    if (!button->pressed.match) {
        button->pressed.match = button->normal.match;
        button->pressed.replacement = button->normal.replacement;
    }
    return button;
}

// The fields both text records share, in their stored order.
struct TextFields {
    std::string text;
    BitmapFont* font;
    int flags;
    float scale;
    ArgbColour colour = 0xFFFFFFFF;
    bool wobble = false;
    int amplitude = 0;
    int period = 0;
};

TextFields readTextFields(ByteStream& s, const GuiResourceSet& set, bool coloured) {
    TextFields f;
    f.text = readCountedText(s);
    f.font = set.fonts.at(readGuiInt16(s));
    f.flags = readGuiInt16(s);
    f.scale = s.readFloat();
    if (coloured && (f.flags & TextFlag::Styled)) f.colour = readArgb(s);
    f.wobble = s.readU8() != 0;
    if (f.wobble) {
        f.amplitude = s.readU8();
        f.period = readGuiInt16(s);
    }
    return f;
}

std::unique_ptr<TextElement> newTextElement(const Rect& r, const TextFields& f) {
    if (!f.wobble) return std::make_unique<TextElement>(r, f.font, nullptr);
    auto wobbling = std::make_unique<WobbleTextElement>(r, f.font, nullptr);
    wobbling->wobbleAmplitude = f.amplitude;
    wobbling->wobblePeriod = f.period;
    return wobbling;
}

// The tags are expanded while the flags are still 0, so no refit happens; a scale other
// than 1 then asks for a fitting scale.
std::unique_ptr<TextElement> readText(ByteStream& s, const GuiResourceSet& set, const Rect& r) {
    const TextFields f = readTextFields(s, set, false);
    auto element = newTextElement(r, f);
    element->setTaggedText(f.text.c_str(), false);
    element->scale = f.scale;
    element->textFlags = f.flags | (f.scale != 1.0f ? TextFlag::FitScale : 0);
    return element;
}

// Flags, scale and colour come first, so setting the text may refit and decides Styled.
std::unique_ptr<TextElement> readColouredText(ByteStream& s, const GuiResourceSet& set, const Rect& r) {
    const TextFields f = readTextFields(s, set, true);
    auto element = newTextElement(r, f);
    element->scale = f.scale;
    element->textFlags = f.flags;
    if (f.wobble) element->maxScale = f.scale;
    element->colour = f.colour;
    element->setTaggedText(f.text.c_str(), false);
    return element;
}

std::unique_ptr<ShapeElement> readShape(ByteStream& s, const Rect& r) {
    const uint8_t shape = s.readU8();
    const uint8_t shapeFlags = s.readU8();
    const uint8_t lineWidth = s.readU8();
    return std::make_unique<ShapeElement>(r, shape, lineWidth, shapeFlags, readArgb(s));
}

// The child ids of a point list, resolved once its children are read.
std::vector<int16_t> readPointEntries(ByteStream& s, PointListElement& list) {
    std::vector<int16_t> ids(size_t(readCount(s)));
    for (int16_t& id : ids) {
        id = readGuiInt16(s);
        PointListEntry e{nullptr, 0, 0, 0, 0, 0, 0, 0, 0};
        for (int16_t* v : {&e.x1, &e.y1, &e.x2, &e.y2, &e.x3, &e.y3, &e.x4, &e.y4}) *v = readGuiInt16(s);
        list.entries.push_back(e);
    }
    return ids;
}

// Entries name children in child order: each search starts at the child found for the
// entry before. An id found nowhere leaves the entry without a child and the start as it was.
void resolvePointEntries(PointListElement& list, const std::vector<int16_t>& ids) {
    GuiElement* start = list.firstChild;
    for (size_t k = 0; k < ids.size(); ++k) {
        GuiElement* c = start;
        while (c && c->lookupId != ids[k]) c = c->nextSibling;
        list.entries[k].child = c;
        if (c) start = c;
    }
}

std::unique_ptr<GuiElement> readTypeData(ByteStream& s, const GuiResourceSet& set, int type, const Rect& r) {
    switch (type) {
        case GuiRecordType::Plain: return std::make_unique<GuiElement>(r);
        case GuiRecordType::Image: return readImage(s, set, r);
        case GuiRecordType::ColourBox: return std::make_unique<ColourBoxElement>(r, readArgb(s));
        case GuiRecordType::Text: return readText(s, set, r);
        case GuiRecordType::Button: return readButton(s, set, r);
        case GuiRecordType::ScalingGroup: return std::make_unique<ScalingGroupElement>(r);
        case GuiRecordType::Shape: return readShape(s, r);
        case GuiRecordType::ButtonWithRects: return readButtonWithRects(s, set, r);
        case GuiRecordType::TiledImage: return readTiledImage(s, set, r);
        case GuiRecordType::ColouredText: return readColouredText(s, set, r);
        case GuiRecordType::PointList: return std::make_unique<PointListElement>(r);
    }
    throw new IOException();  // record types 11 to 15
}

// Throws on a short or malformed record; the element being built is freed with it.
GuiElement* readElement(ByteStream& s, const GuiResourceSet& set, int depth) {
    if (depth > kMaxElementDepth) throw new IOException();
    const int16_t lookupId = readGuiInt16(s);
    float v[4];
    for (float& f : v) f = float(readGuiInt16(s));
    const Rect r{v[0], v[1], v[2], v[3]};
    const uint8_t recordFlags = s.readU8();
    const int type = recordFlags & GuiRecordFlag::TypeMask;
    std::unique_ptr<GuiElement> element = readTypeData(s, set, type, r);
    std::vector<int16_t> pointIds;
    if (type == GuiRecordType::PointList) pointIds = readPointEntries(s, static_cast<PointListElement&>(*element));

    if (!(recordFlags & GuiRecordFlag::Visible)) element->flags &= ~(ElementFlag::Visible | ElementFlag::Enabled);
    if (!(recordFlags & GuiRecordFlag::Enabled)) element->flags &= ~ElementFlag::Enabled;
    if (recordFlags & GuiRecordFlag::NoHitTest) element->flags |= ElementFlag::NoHitTest;
    element->lookupId = lookupId;

    for (int i = 0, n = readGuiInt16(s); i < n; ++i) element->appendChild(readElement(s, set, depth + 1));
    if (type == GuiRecordType::PointList)
        resolvePointEntries(static_cast<PointListElement&>(*element), pointIds);
    return element.release();
}

}  // namespace

GuiElement* readGuiElement(ByteStream& s, GuiResourceSet& set) {
    GuiElement* element = nullptr;
    readGuarded([&] {
        element = readElement(s, set, 1);
        return true;
    });
    return element;
}
