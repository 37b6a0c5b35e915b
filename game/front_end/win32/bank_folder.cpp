// The user-maps folder through the Win32 file calls.
#include "game/front_end/bank_folder.h"

#include <windows.h>

#include <cstring>

std::string userMapsFolder() {
    char buffer[MAX_PATH];
    const DWORD length = GetCurrentDirectoryA(MAX_PATH, buffer);
    const std::string cwd = length > 0 && length < MAX_PATH ? std::string(buffer, length) : std::string(".");
    return cwd + "\\usermaps\\";
}

// Creates the folder only when nothing exists at that path, and ignores CreateDirectoryA's result.
// The attributes are then read again, so true means a directory is there now, whether it was just
// made or was already present; an existing plain file of that name gives false.
bool ensureFolder(const std::string& folder) {
    DWORD attributes = GetFileAttributesA(folder.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        CreateDirectoryA(folder.c_str(), nullptr);
        attributes = GetFileAttributesA(folder.c_str());
    }
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// folder must end in a separator because the pattern is appended directly. Names come back without
// folder or extension; a missing folder or no match gives an empty list.
std::vector<std::string> listBankFiles(const std::string& folder) {
    std::vector<std::string> names;
    WIN32_FIND_DATAA found;
    // The pattern also matches short 8.3 names; the long name is checked below.
    HANDLE search = FindFirstFileA((folder + "*.cvl").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return names;
    do {
        const size_t length = std::strlen(found.cFileName);
        // Directories and devices whose names match the pattern are skipped.
        if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE)) continue;
        // The case-insensitive test accepts ".CVL" and rejects a bare ".cvl" (length 4), which
        // would give an empty name.
        if (length <= 4 || _stricmp(found.cFileName + length - 4, ".cvl") != 0) continue;
        names.emplace_back(found.cFileName, length - 4);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    return names;
}

bool pathExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

bool isFolder(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool isReadOnlyFile(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
}
