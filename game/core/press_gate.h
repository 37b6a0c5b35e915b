// The dialogs that take every press while they are shown (game/core/press_gate.cpp).
#pragma once

class GuiElement;

class TransitionPlayer;

// The dialog or popup in front on the screen, or null when none is shown.
const GuiElement* frontDialog();
// A dialog or popup arriving or leaving: one still to come would land in front of what is
// shown now.
bool dialogMoving(const TransitionPlayer& player);
