// Fuzz target: any text read as interface source is compiled or refused with messages,
// never a crash or a hang, and the data build's rules judge what compiles; a source that compiles prints back to one that compiles to the
// same bytes, and those bytes decode.
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "tools/gui_document_bytes.h"
#include "tools/gui_document_check.h"
#include "tools/gui_rules.h"
#include "tools/gui_source_parser.h"
#include "tools/gui_source_printer.h"

namespace {
bool compile(const std::string& text, GuiDocument* doc, std::vector<uint8_t>* bytes) {
    std::vector<std::string> errors;
    if (!parseGuiSourceText(text, "fuzz.gui", {}, doc, &errors)) {
        if (errors.empty()) std::abort();  // a refusal always says why
        return false;
    }
    if (!checkGuiDocument(*doc, &errors)) return false;
    checkGuiActionRules(*doc, &errors);
    checkGuiFlowRules(*doc, kGuiRequirements, std::size(kGuiRequirements), &errors);
    *bytes = writeGuiDocument(*doc);
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    GuiDocument doc;
    std::vector<uint8_t> bytes;
    if (!compile(std::string(reinterpret_cast<const char*>(data), size), &doc, &bytes)) return 0;

    GuiDocument printed;
    std::vector<uint8_t> again;
    if (!compile(printGuiSource(doc), &printed, &again) || again != bytes) std::abort();
    GuiDocument decoded;
    std::string error;
    if (!readGuiDocument(bytes.data(), bytes.size(), &decoded, &error)) std::abort();
    return 0;
}
