// Pointer state shared by the GUI tree and the frame loop.
#pragma once

// Set during an update when the pointer is over an element that takes clicks; the frame
// loop clears it before each run of updates.
extern int gPointerOverClickable;
// Set by the game while it would take no press where the pointer is (a dialog in front of
// it, a screen on its way, a press it refused still held): nothing there then shows a hover
// it would not answer.
extern bool gPointerTakesNoPress;
class GuiElement;
// The dialog in front, set by the game while one takes every press: a button outside it
// shows its disabled look, since it answers nothing until the dialog is gone.
extern const GuiElement* gPressesOnlyInside;
