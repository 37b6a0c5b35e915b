// Whole files in and out.
#include "tools/file_bytes.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

// Replaces *out with the whole file. Returns false for an empty path, anything that is not a
// regular file, a failed open, or a stream error while reading. Passing ec keeps the filesystem
// check from throwing.
bool readFileBytes(const std::string& path, std::vector<uint8_t>* out) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;  // a folder opens but cannot be read
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    out->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

bool writeFileBytes(const std::string& path, const uint8_t* bytes, size_t length) {
    // The temporary file sits beside the target, so rename replaces the target in one step. The
    // temporary is removed on every failure path.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes), std::streamsize(length));
        out.flush();
        if (!out) {
            std::remove(temporary.c_str());
            return false;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}
