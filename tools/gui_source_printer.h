// Prints a GuiDocument in the GUI source format, so that parsing the text (with the image
// and font files the document names) gives the same document back.
#pragma once

#include <string>

#include "tools/gui_document.h"

std::string printGuiSource(const GuiDocument& doc);
