// Reading the files a GUI source names: its includes, images and font records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The path of a file named in `namingFile`, as the reader should open it: relative to the
// folder of `namingFile`, unless `name` is absolute.
std::string guiSourcePathBeside(const std::string& namingFile, const std::string& name);

// Reads the file `name` names, looked for next to namingFile and then in each search folder.
bool findGuiSourceFile(const std::string& name, const std::string& namingFile,
                       const std::vector<std::string>& searchDirs, std::vector<uint8_t>* bytes);
