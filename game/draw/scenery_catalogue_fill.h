// Filling the scenery catalogue from the GUI rectangles of the decoration sheets.
#pragma once

class GuiLookup;

// Returns the first GUI rectangle the data lack (the catalogue is then incomplete), or -1.
int fillSceneryCatalogue(GuiLookup& gui);
