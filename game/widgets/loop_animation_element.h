// Small looping animations of the menus: every half second a phase counter steps down,
// and by the phase four elements are shown or hidden and an image's frame moves on.
#pragma once

#include "gui/gui_element.h"

class ImageElement;

class LoopAnimationElement : public GuiElement {
public:
    int typeCode() const override;  // the animators' shared code
    void update(int ms) override;

    GuiElement* a = nullptr;
    GuiElement* b = nullptr;
    GuiElement* c = nullptr;
    GuiElement* d = nullptr;
    ImageElement* e = nullptr;
    int timerMs = 0;
    int phase;

protected:
    struct Elements {
        int a, b, c, d, e;
    };
    LoopAnimationElement(const Rect& r, const Elements& ids, int phases);
    // Moves image E on by one frame; upper: the phase is in the upper half of the cycle.
    virtual void stepImage(bool upper) = 0;

private:
    void showPhase();
    int phases_;
};

// Sixteen phases; image E's source x steps by 32 through 0..96.
class LoopAnimationAElement final : public LoopAnimationElement {
public:
    explicit LoopAnimationAElement(const Rect& r);
    GuiElement* clone() const override;

private:
    void stepImage(bool upper) override;
};

// Twenty-four phases; image E's source y steps through 0, 32 and 192.
class LoopAnimationBElement final : public LoopAnimationElement {
public:
    explicit LoopAnimationBElement(const Rect& r);
    GuiElement* clone() const override;

private:
    void stepImage(bool upper) override;
};
