// Filling the scenery catalogue from the GUI rectangles of the decoration sheets.
#pragma once

class GuiLookup;

// Returns the first GUI rectangle the data lack (the catalogue is then incomplete), or -1.
int fillSceneryCatalogue(GuiLookup& gui);
// The GUI rectangle a scenery type's sprite is cut by; -1 outside the catalogue.
int sceneryTypeRect(int type);
