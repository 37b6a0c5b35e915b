// Placeholder until the parser lands.
#include "tools/gui_source_parser.h"

bool parseGuiSourceFile(const std::string&, const std::vector<std::string>&, GuiDocument*, std::vector<std::string>* errors) {
    errors->push_back("not built yet");
    return false;
}

bool parseGuiSourceText(const std::string&, const std::string&, const std::vector<std::string>&, GuiDocument*,
                        std::vector<std::string>* errors) {
    errors->push_back("not built yet");
    return false;
}
