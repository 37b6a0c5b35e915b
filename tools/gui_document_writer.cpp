// Placeholder until the writer lands.
#include "tools/gui_document_bytes.h"

std::vector<uint8_t> writeGuiDocument(const GuiDocument&) { return {}; }
