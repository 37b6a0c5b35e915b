// Reading the files a GUI source names: its includes, images and font records.
#include "tools/gui_source_files.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

bool readGuiSourceFileBytes(const std::string& path, std::vector<uint8_t>* bytes) {
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

std::string guiSourcePathBeside(const std::string& namingFile, const std::string& name) {
    const fs::path named(name);
    if (named.is_absolute()) return named.lexically_normal().string();
    return (fs::path(namingFile).parent_path() / named).lexically_normal().string();
}

bool findGuiSourceFile(const std::string& name, const std::string& namingFile,
                       const std::vector<std::string>& searchDirs, std::vector<uint8_t>* bytes) {
    if (name.empty()) return false;
    if (readGuiSourceFileBytes(guiSourcePathBeside(namingFile, name), bytes)) return true;
    if (fs::path(name).is_absolute()) return false;
    for (const std::string& dir : searchDirs)
        if (readGuiSourceFileBytes((fs::path(dir) / name).lexically_normal().string(), bytes)) return true;
    return false;
}
