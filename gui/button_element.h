// A button draws nothing itself: while its children are drawn it publishes a texture
// substitution for its state (normal, hover, disabled, pressed), which the images below
// it apply.
#pragma once

#include "gui/gui_element.h"

class Texture;

// An image whose texture is `match` draws `replacement` instead, from `rect` when set.
struct ButtonState {
    Texture* match = nullptr;
    Texture* replacement = nullptr;
    Rect* rect = nullptr;
};

// What the button being drawn publishes; all null outside buttons.
extern ButtonState gButtonPublishedState;

class ButtonElement : public GuiElement {
public:
    explicit ButtonElement(const Rect& r);

    GuiElement* clone() const override;
    void draw(Renderer& r) override;

    // None owned: the textures and rects belong to the GUI resource set. The pressed
    // state's match is never read: the pressed look replaces the normal match.
    ButtonState normal, hover, disabled, pressed;

private:
    bool pointerOnButton();
};
