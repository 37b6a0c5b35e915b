// Placeholder until the reader lands.
#include "tools/gui_document_bytes.h"

bool readGuiDocument(const uint8_t*, size_t, GuiDocument*, std::string* error) {
    *error = "not built yet";
    return false;
}
