// The folder a fuzz target's games run in: the built archive beside a usermaps of their own,
// one folder for the process, removed when it ends.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// The target's folder, its usermaps emptied for the next input.
inline const std::filesystem::path& freshPlayFolder(const char* target) {
    namespace fs = std::filesystem;
    static const fs::path folder = [target] {
        const fs::path f = fs::temp_directory_path() / (std::string("corvanel-") + target + "-" + std::to_string(getpid()));
        fs::create_directories(f);
        fs::copy_file(fs::path(CORVANEL_GAME_FOLDER) / "vantrel.pak", f / "vantrel.pak",
                      fs::copy_options::overwrite_existing);
        std::atexit([] { fs::remove_all(folder); });
        return f;
    }();
    fs::remove_all(folder / "usermaps");
    fs::create_directories(folder / "usermaps");
    return folder;
}
