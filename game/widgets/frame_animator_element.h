// Steps its host image through four frames, one every 100 ms.
#pragma once

#include "gui/gui_element.h"

class ImageElement;

class FrameAnimatorElement : public GuiElement {
public:
    // Sized as the host; the caller appends it to the host.
    explicit FrameAnimatorElement(ImageElement* host);

    int typeCode() const override;
    GuiElement* clone() const override;  // a new animator for the same host
    void update(int ms) override;        // the children are not updated

    ImageElement* host;
    int timerMs = 0;
    int periodMs = 100;
    int frame = 0;
    int frameCount = 4;
};
