// Reading the files a GUI source names: its includes, images and font records.
#include "tools/gui_source_files.h"

#include "tools/file_bytes.h"

#include <filesystem>

namespace fs = std::filesystem;

// Works on path text only through lexically_normal, which folds "." and ".." without touching the
// disk, so "art/../logo.png" named in "ui/main.gui" becomes "ui/logo.png".
std::string guiSourcePathBeside(const std::string& namingFile, const std::string& name) {
    const fs::path named(name);
    if (named.is_absolute()) return named.lexically_normal().string();
    return (fs::path(namingFile).parent_path() / named).lexically_normal().string();
}

bool findGuiSourceFile(const std::string& name, const std::string& namingFile,
                       const std::vector<std::string>& searchDirs, std::vector<uint8_t>* bytes) {
    if (name.empty()) return false;
    if (readFileBytes(guiSourcePathBeside(namingFile, name), bytes)) return true;
    // The search folders are skipped for an absolute name, since joining a folder with an absolute
    // path yields that same path, which was just tried.
    if (fs::path(name).is_absolute()) return false;
    for (const std::string& dir : searchDirs)
        if (readFileBytes((fs::path(dir) / name).lexically_normal().string(), bytes)) return true;
    return false;
}
