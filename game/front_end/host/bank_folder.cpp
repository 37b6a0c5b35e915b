// The user-maps folder through POSIX calls.
#include "game/front_end/bank_folder.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>

std::string userMapsFolder() {
    char buffer[PATH_MAX];
    // Falls back to "." when getcwd fails, as it does for a path longer than PATH_MAX. The
    // trailing slash lets callers append a file name directly.
    const std::string cwd = getcwd(buffer, sizeof buffer) ? buffer : ".";
    return cwd + "/usermaps/";
}

bool ensureFolder(const std::string& folder) {
    struct stat info {};
    // A failed mkdir is not checked; the second stat decides, and anything at the path that is not
    // a folder gives false.
    if (stat(folder.c_str(), &info) != 0) mkdir(folder.c_str(), 0777);
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::vector<std::string> listBankFiles(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        // Exactly ".cvl": a load opens NAME.cvl, and this file system tells "X.CVL" apart from it.
        if (name.size() <= 4 || name.compare(name.size() - 4, 4, ".cvl") != 0) continue;
        struct stat info {};
        // lstat does not follow links, so a link named X.cvl is not a regular file here and is
        // left out.
        if (lstat((folder + name).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        names.push_back(name.substr(0, name.size() - 4));
    }
    closedir(dir);
    return names;
}

bool pathExists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

bool isFolder(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool isReadOnlyFile(const std::string& path) {
    struct stat info {};
    // Only the owner's write bit is read, not whether this process could actually write.
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && !(info.st_mode & S_IWUSR);
}
