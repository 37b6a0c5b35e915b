// Text element: the text buffer, tags, refitting the scale and the drawing paths.
#include "gui/text_element.h"

#include <cmath>
#include <cstring>
#include <string>

#include "gui/gui_globals.h"
#include "gui/text_tags.h"

TextElement::TextElement(const Rect& r, BitmapFont* f, const char* initialText) : GuiElement(r), font(f) {
    // A non-null initial text is copied into an owned buffer; a null one leaves text null.
    if (initialText) setText(initialText, true);
}

TextElement::~TextElement() { releaseBuffer(); }

int TextElement::typeCode() const { return GuiElementType::Text; }

GuiElement* TextElement::clone() const {
    auto* copy = new TextElement(rect, font, text);
    // The constructor copies the text, so the clone owns its own buffer even when the original
    // borrowed its text.
    copyTextInto(copy);
    return copy;
}

void TextElement::copyTextInto(TextElement* copy) const {
    copy->scale = scale;
    copy->wobble = wobble;
    copy->textFlags = textFlags;
    copy->colour = colour;
    copy->maxScale = maxScale;
    copy->minScale = minScale;
    copyElementInto(copy);
}

// ---- the text buffer

void TextElement::releaseBuffer() {
    // Only an owned buffer is freed; a borrowed pointer is just dropped. capacity 0 marks the
    // borrowed or empty state.
    if (ownsText) delete[] text;
    text = nullptr;
    ownsText = false;
    capacity = 0;
}

void TextElement::emptyText() {
    // A borrowed text belongs to the caller and is never written into.
    if (ownsText) text[0] = '\0';
    else releaseBuffer();
}

void TextElement::setText(const char* newText, bool copy) {
    if (!newText) {
        emptyText();
        return;
    }
    if (copy) {
        const size_t length = std::strlen(newText);
        // The owned buffer is reused only when its capacity exceeds the length, leaving room for
        // the terminator: capacity 6 takes at most 5 characters. Otherwise the new buffer is
        // filled before the old one is released, so newText may point into the old buffer.
        if (!(ownsText && size_t(capacity) > length)) {
            char* buffer = new char[length + 1];
            std::memcpy(buffer, newText, length + 1);
            releaseBuffer();
            text = buffer;
            ownsText = true;
            capacity = int(length + 1);
        } else {
            std::memmove(text, newText, length + 1);  // the text may be this element's own
        }
    } else {
        // A borrowed text keeps capacity 0 and ownsText false, as left by releaseBuffer.
        releaseBuffer();
        text = const_cast<char*>(newText);
    }
    if (textFlags & TextFlag::FitScale) refitScale();
}

void TextElement::setTaggedText(const char* newText, bool plain) {
    if (!newText) {
        emptyText();
        return;
    }
    // Styled is cleared first and set again only when the expansion wrote a style code.
    textFlags &= ~TextFlag::Styled;
    std::string expanded;
    if (expandTextTags(newText, colour, plain, &expanded)) textFlags |= TextFlag::Styled;
    const size_t size = expanded.size() + 1;
    // size counts the terminator, so this is the same room rule as in setText. The old buffer can
    // be freed first because expanded already holds the result.
    if (!(ownsText && size_t(capacity) >= size)) {
        releaseBuffer();
        text = new char[size];
        ownsText = true;
        capacity = int(size);
    }
    std::memcpy(text, expanded.c_str(), size);
    if (textFlags & TextFlag::FitScale) refitScale();
}

void TextElement::refitScale() {
    if (!font) return;
    // The fit always restarts from maxScale. The unscaled width is compared with the rect width:
    // text measuring 200 in a rect 100 wide gives 0.5. The result is then clamped, so with
    // minScale 0.6 that becomes 0.6.
    scale = maxScale;
    if (textFlags & TextFlag::Wrap) {
        scale = font->fitScaleToBox(text, scale, &rect);
    } else {
        const float width = font->measure(text);
        if (width > rect.w) scale = rect.w / width;
    }
    if (scale < minScale) scale = minScale;
    else if (scale > maxScale) scale = maxScale;
}

// ---- drawing

void TextElement::drawSelf(Renderer& r) {
    // Without a font, or with a null or empty text, nothing is drawn.
    if (!font || !text || !text[0]) return;
    const int savedFlags = textFlags;
    ArgbColour c = colour;
    // When disabled, a styled text keeps its own colour with every byte halved, alpha included
    // (0xFF808080 becomes 0x7F404040), and a plain one turns grey. Styled is set for this draw
    // only: it picks the partial box drawing and keeps the flags non-zero.
    if (!(flags & ElementFlag::Enabled)) {
        c = (textFlags & TextFlag::Styled) ? (c >> 1) & 0x7F7F7F7Fu : kDisabledTextColour;
        textFlags |= TextFlag::Styled;
    }
    c = withGuiAlpha(c);

    float x = absoluteX, y = absoluteY;
    // The pen is moved left by the first glyph's xOffset at the current scale.
    if (const Glyph* first = font->glyphFor(static_cast<unsigned char>(text[0]))) x -= first->xOffset * scale;
    const float w = rect.w, h = rect.h;
    const int horizontal = textFlags & TextFlag::AlignHorizontalMask;
    const int vertical = textFlags & TextFlag::AlignVerticalMask;
    const bool wobbling = textFlags & TextFlag::Wobble;

    // Wrapped text leaves alignment to the font's box drawing. FitScale aligns the scaled size in
    // the rect, other non-zero flags align the unscaled size, and zero flags draw at the top-left,
    // unscaled.
    if (textFlags & TextFlag::Wrap) {
        if (wobbling) font->drawTextInBoxWobble(&r, text, c, textFlags, x, y, w, h, scale, wobble);
        else if (textFlags & TextFlag::Styled) font->drawTextInBoxPartial(&r, text, -1, c, textFlags, x, y, w, h, scale);
        else font->drawTextInBox(&r, text, c, textFlags, x, y, w, h, scale);
    } else if (textFlags & TextFlag::FitScale) {
        const float width = font->measureScaled(text, scale);
        const float height = font->lineHeight * scale;
        // For example, a rect 100 wide and a text 60 wide centred give x += 20.
        if (horizontal == TextFlag::AlignCentre) x += (w - width) / 2.0f;
        else if (horizontal == TextFlag::AlignRight) x += w - width;
        if (vertical == TextFlag::AlignMiddle) y += (h - height) / 2.0f;
        else if (vertical == TextFlag::AlignBottom) y += h - height;
        if (wobbling) font->drawTextWobble(&r, c, text, x, y, float(wobble), scale);
        else font->drawTextScaledTinted(&r, c, text, x, y, scale, 4096);
    } else if (textFlags != 0) {
        // Drawn unscaled, whatever the scale.
        const float width = font->measure(text);
        const float height = float(font->lineHeight);
        if (horizontal == TextFlag::AlignCentre) x += (w - width) / 2.0f;
        else if (horizontal == TextFlag::AlignRight) x += w - width;
        // Only the unscaled path truncates the middle offset to a whole unit.
        if (vertical == TextFlag::AlignMiddle) y += std::trunc((h - height) / 2.0f);
        else if (vertical == TextFlag::AlignBottom) y += h - height;
        if (wobbling) font->drawTextWobble(&r, c, text, x, y, float(wobble), 1.0f);
        else font->drawTextTinted(&r, c, text, x, y, 4096);
    } else {
        font->drawTextTinted(&r, c, text, x, y, 4096);
    }
    // Restores the flags changed above for a disabled element.
    textFlags = savedFlags;
}
