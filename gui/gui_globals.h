// The GUI's global state: the two roots, the drawing opacity, the mouse capture and the
// commands whose elements never change the pointer.
#pragma once

#include <vector>

#include "gui/pointer_state.h"
#include "render/render_types.h"

class GuiElement;

extern GuiElement* gGuiRoot;             // the live root: updated, drawn and click-dispatched
extern GuiElement* gGuiStashRoot;        // holds the front end's elements while a level is played
extern int gGuiAlpha;                    // opacity while drawing, 256 = opaque; 256 between draws
extern GuiElement* gMouseCaptureElement; // the element holding the mouse capture, or null
extern std::vector<int> gNoHoverCommands;

inline constexpr int kOpaque = 256;

void initGuiGlobals();
void freeGuiGlobals();
void addNoHoverCommand(int id);
bool isNoHoverCommand(int id);

// The colour with its alpha scaled by the current GUI opacity.
ArgbColour withGuiAlpha(ArgbColour colour);
