// The rules that decide whether the player can use the interface at all, kept by the data
// build beyond the numbers' ranges (checkGuiDocument): each fault is one message starting
// with the "file:line" where it is written. Run after checkGuiDocument has passed.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/gui_names.h"
#include "tools/gui_document.h"

// Click codes below 0x7000 naming lists that exist, command codes the game knows, element
// actions aimed at the type they change, no list that runs itself.
bool checkGuiActionRules(const GuiDocument& doc, std::vector<std::string>* errors);

// The rules tied to what the code declares in game/gui_names.h: lists run on the return to
// the front end send no front-end command; no transition hands control back before the
// letterbox has closed; nothing above a widget that reads the mouse itself carries a command.
bool checkGuiFlowRules(const GuiDocument& doc, const GuiRequirement* requirements, size_t count,
                       std::vector<std::string>* errors);

// Every stored image decodes with the game's own decoders.
bool checkGuiImagesDecode(const GuiDocument& doc, std::vector<std::string>* errors);
