// Placeholder until the printer lands.
#include "tools/gui_source_printer.h"

std::string printGuiSource(const GuiDocument&) { return {}; }
