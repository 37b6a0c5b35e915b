// The rules a GUI document must keep to be compiled: numbers in range, references that
// resolve, the tree-numbering rule for lookup ids, keys in time order and the rest listed in
// tools/gui_source_format.md.
#pragma once

#include <string>
#include <vector>

#include "tools/gui_document.h"

// True when the document keeps every rule; else one message per fault, each starting with
// the item's "file:line" or, for a decoded document, the item's place in the sections.
bool checkGuiDocument(const GuiDocument& doc, std::vector<std::string>* errors);
