// Routines the game's widgets share: detaching and disabling elements, the selection
// frame, rectangle equality, the element under the mouse and the interface lookups.
#pragma once

#include <cstdint>

#include "game/data/game_constants.h"
#include "render/render_types.h"

class GuiElement;
class ImageElement;
class Renderer;
class TextElement;
class Texture;

bool detachElement(GuiElement* element);    // false when it has no parent
void disableSubtree(GuiElement* element);   // the element and all its descendants
void disableDescendants(GuiElement* element);  // its descendants only

// A black frame 4 pixels thick with a white one 2 pixels thick inside it, around the
// rectangle; a pulse of 1 pushes both 6 pixels out.
void drawSelectionFrame(Renderer& r, int x, int y, int w, int h, float pulse);
void drawSelectionFrame(Renderer& r, const GuiElement* around, float pulse);

bool rectEquals(const Rect& a, const Rect& b);

// The deepest hit-testable element of within's subtree under the mouse, or null.
GuiElement* elementUnderMouse(GuiElement* within);
// The mouse inside the element's absolute rectangle.
bool mouseInside(const GuiElement* element);
// Takes the left press when there is one.
bool takeLeftPress();

// Interface lookups in the loaded resource set; null when the number names nothing.
GuiElement* findGuiElement(int id);
// The text element at id, plain or wobbling; null when id names none.
TextElement* findTextElement(int id);
Texture* guiImage(int index);
Rect guiRect(int index);  // empty when the number names nothing
int32_t gameConstant(int index);
