// The element actions: reading their fields and applying them to their element.
#include "gui/element_actions.h"

#include "core/exception.h"
#include "gui/colour_box_element.h"
#include "gui/gui_data_reading.h"
#include "gui/gui_lookup.h"
#include "gui/image_element.h"
#include "gui/text_element.h"

// The id is resolved now, once; an id naming no element leaves element null.
void ElementAction::readElement(ByteStream& s, GuiLookup& set) { element = set.findElement(readGuiInt16(s)); }

// ---- image and source rectangle

void SetImageAction::readFields(ByteStream& s, GuiLookup& set) {
    readElement(s, set);
    image = set.image(readGuiInt16(s));
}

void SetImageAction::execute(ActionRunner&) {
    // The type code is checked before the cast, so an element of any other type is left alone.
    if (element && element->typeCode() == GuiElementType::Image) static_cast<ImageElement*>(element)->texture = image;
}

void SetImageRectAction::readFields(ByteStream& s, GuiLookup& set) {
    readElement(s, set);
    const Rect* r = set.rect(readGuiInt16(s));
    // A missing rectangle fails the read; load catches the thrown pointer and reports false.
    if (!r) throw new IOException();
    sourceRect = *r;
}

void SetImageRectAction::execute(ActionRunner&) {
    if (element && element->typeCode() == GuiElementType::Image)
        static_cast<ImageElement*>(element)->sourceRect = sourceRect;
}

// ---- colour and text

void SetColourAction::readFields(ByteStream& s, GuiLookup& set) {
    readElement(s, set);
    const ArgbColour r = s.readU8();
    const ArgbColour g = s.readU8();
    const ArgbColour b = s.readU8();
    // Red, green and blue bytes 0x12, 0x34, 0x56 give 0xFF123456, always fully opaque.
    colour = 0xFF000000u | r << 16 | g << 8 | b;
}

void SetColourAction::execute(ActionRunner&) {
    if (element && element->typeCode() == GuiElementType::ColourBox)
        static_cast<ColourBoxElement*>(element)->colour = colour;
}

void SetTextAction::readFields(ByteStream& s, GuiLookup& set) {
    readElement(s, set);
    const int16_t n = readGuiInt16(s);
    // A negative length fails the read; a length of 0 gives an empty text.
    if (n < 0) throw new IOException();
    std::string bytes(static_cast<size_t>(n), '\0');
    s.read(bytes.data(), n);
    text = bytes.c_str();  // the text ends at its first NUL, as the element will read it
}

void SetTextAction::execute(ActionRunner&) {
    // Only a plain text: a wobbling text keeps its own.
    if (element && element->typeCode() == GuiElementType::Text)
        static_cast<TextElement*>(element)->setText(text.c_str(), false);
}

// ---- commands and enabled state

void SetCommandAction::readFields(ByteStream& s, GuiLookup& set) {
    readElement(s, set);
    command = readGuiInt16(s);
}

void SetCommandAction::execute(ActionRunner&) {
    if (!element) return;
    // keep() is 1 here and 0 for the once variant, whose command dispatchClick clears after it
    // fires.
    element->commandId = command;
    element->keepCommand = keep();
}

void SetEnabledAction::readFields(ByteStream& s, GuiLookup& set) {
    readElement(s, set);
    enabled = s.readU8() != 0;
}

void SetEnabledAction::execute(ActionRunner&) {
    // Covers the element and every descendant.
    if (element) element->setEnabledRecursive(enabled);
}

void ClearCommandsAction::readFields(ByteStream& s, GuiLookup& set) { readElement(s, set); }

namespace {
// Recurses as deep as the subtree, clearing each child's subtree before the element itself.
void clearCommands(GuiElement* e) {
    for (GuiElement* child = e->firstChild; child; child = child->nextSibling) clearCommands(child);
    e->commandId = kNoCommand;
    e->keepCommand = 0;
}
}  // namespace

void ClearCommandsAction::execute(ActionRunner&) {
    // A null element clears nothing.
    if (element) clearCommands(element);
}
