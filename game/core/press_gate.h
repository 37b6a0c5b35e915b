// The dialogs that take every press while they are shown (game/core/press_gate.cpp).
#pragma once

class GuiElement;

// The dialog or popup in front on the screen, or null when none is shown.
const GuiElement* frontDialog();
