// Reads the GUI source format (tools/gui_source_format.md) into a GuiDocument: syntax,
// includes, the files it names, names resolved to numbers, pins and automatic lookup ids.
#pragma once

#include <string>
#include <vector>

#include "tools/gui_document.h"

// Parses the file at path and what it includes; files are looked for next to the file that
// names them, then in searchDirs. False when anything is wrong, with one "file:line: message"
// per fault in errors. The document is not checked beyond names (see checkGuiDocument).
bool parseGuiSourceFile(const std::string& path, const std::vector<std::string>& searchDirs, GuiDocument* doc,
                        std::vector<std::string>* errors);

// The same over text held in memory; fileName is used in messages and as the folder that
// relative paths start from.
bool parseGuiSourceText(const std::string& text, const std::string& fileName,
                        const std::vector<std::string>& searchDirs, GuiDocument* doc,
                        std::vector<std::string>* errors);
