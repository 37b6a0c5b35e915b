// Checks that a GUI document has what the game's code addresses, of the right kind.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/gui_names.h"
#include "tools/gui_document.h"

// True when every requirement is met; else one message per requirement that is not.
bool checkGuiRequirements(const GuiDocument& doc, const GuiRequirement* requirements, size_t count,
                          std::vector<std::string>* errors);
