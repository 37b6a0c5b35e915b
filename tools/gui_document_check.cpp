// Placeholder until the checks land.
#include "tools/gui_document_check.h"

bool checkGuiDocument(const GuiDocument&, std::vector<std::string>* errors) {
    errors->push_back("not built yet");
    return false;
}
