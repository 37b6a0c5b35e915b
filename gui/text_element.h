// A text drawn with a bitmap font inside the element: aligned, optionally wrapped and
// scaled down to fit, in one colour that follows the GUI opacity and greys out when the
// element is disabled.
#pragma once

#include "gui/gui_element.h"
#include "render/bitmap_font.h"

// textFlags: the alignment bits and Wrap are the font's (render/bitmap_font.h).
namespace TextFlag {
inline constexpr int AlignHorizontalMask = kTextAlignHorizontalMask;
inline constexpr int AlignCentre = kTextAlignCentre;
inline constexpr int AlignRight = kTextAlignRight;
inline constexpr int AlignVerticalMask = kTextAlignVerticalMask;
inline constexpr int AlignMiddle = kTextAlignMiddle;
inline constexpr int AlignBottom = kTextAlignBottom;
inline constexpr int FitScale = 0x10;  // setting a text refits the scale to the rect
inline constexpr int Styled = 0x20;    // the text holds style codes
inline constexpr int Wrap = kTextWrap;
inline constexpr int Wobble = 0x100;   // draw with the wobble amount (set by the wobble text)
}  // namespace TextFlag

inline constexpr ArgbColour kDisabledTextColour = 0xFF808080;

class TextElement : public GuiElement {
public:
    TextElement(const Rect& r, BitmapFont* font, const char* text);
    ~TextElement() override;

    int typeCode() const override;
    GuiElement* clone() const override;
    void drawSelf(Renderer& r) override;

    // copy: the text is copied into a buffer of the element's own; otherwise it is borrowed
    // and the caller keeps it alive. A null text empties the current one.
    virtual void setText(const char* newText, bool copy);
    // Sets the text with its tags expanded into style codes (dropped when plain).
    virtual void setTaggedText(const char* newText, bool plain);

    char* text = nullptr;          // NUL-terminated; owned or borrowed
    bool ownsText = false;
    int capacity = 0;              // bytes of the owned buffer; 0 when borrowed
    BitmapFont* font;              // not owned
    int textFlags = 0;
    float scale = 1.0f;            // used where the flags ask for it
    ArgbColour colour = 0xFFFFFFFF;
    int wobble = 0;                // pixels, set by the wobble text
    float maxScale = 1.0f;         // bounds of a fitted scale
    float minScale = 0.1f;

protected:
    // What every text clone carries over from the original.
    void copyTextInto(TextElement* copy) const;

private:
    void emptyText();
    void refitScale();
    void releaseBuffer();
};
