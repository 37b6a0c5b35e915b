// What GUI actions and transitions look up in the resource set that holds them: elements
// by lookup id, and images, rectangles, action lists and transitions by index.
#pragma once

#include <cstdint>

#include "render/render_types.h"

class GuiActionList;
class GuiElement;
class Texture;
class Transition;

// Each lookup returns null when nothing of that kind has the id or index.
class GuiLookup {
public:
    virtual ~GuiLookup() = default;
    virtual GuiElement* findElement(int16_t id) = 0;
    virtual Texture* image(int index) = 0;
    virtual const Rect* rect(int index) = 0;
    virtual GuiActionList* actionList(int index) = 0;
    virtual Transition* transition(int index) = 0;
};
