// Whole files in and out, for the tool's subcommands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

bool readFileBytes(const std::string& path, std::vector<uint8_t>* out);

// Writes beside the file and then replaces it, so that a failed write leaves what was there.
bool writeFileBytes(const std::string& path, const uint8_t* bytes, size_t length);
inline bool writeFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    return writeFileBytes(path, bytes.data(), bytes.size());
}
