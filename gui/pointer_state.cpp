// Pointer state shared by the GUI tree and the frame loop.
#include "gui/pointer_state.h"

int gPointerOverClickable = 0;
bool gPointerTakesNoPress = false;
const GuiElement* gPressesOnlyInside = nullptr;
