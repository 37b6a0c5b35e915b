// Reading, durable writing and replacement on the host: a non-blocking open checked for a
// regular file; an exclusive create, fsync, then rename, which replaces an existing file
// atomically, and an fsync of the folder that holds the new name.
#include "model/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

FileReadResult readRegularFile(const char* path, size_t most, std::vector<char>* bytes) {
    // Without O_NONBLOCK opening a named pipe waits for a writer that never comes.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return FileReadResult::CannotOpen;
    struct stat info {};
    FileReadResult result = FileReadResult::Read;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) result = FileReadResult::CannotOpen;
    else if (static_cast<unsigned long long>(info.st_size) > most) result = FileReadResult::TooLarge;
    if (result == FileReadResult::Read) {
        bytes->resize(static_cast<size_t>(info.st_size));
        for (size_t done = 0; done < bytes->size();) {
            const ssize_t n = read(fd, bytes->data() + done, bytes->size() - done);
            if (n > 0) done += static_cast<size_t>(n);
            else if (n < 0 && errno == EINTR) continue;
            else {
                result = FileReadResult::CannotRead;  // cut short while it was read
                break;
            }
        }
    }
    close(fd);
    return result;
}

bool writeNewFileDurably(const char* path, const char* bytes, size_t count) {
    unlink(path);
    const int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    bool ok = true;
    for (size_t done = 0; ok && done < count;) {
        const ssize_t n = write(fd, bytes + done, count - done);
        if (n > 0) done += static_cast<size_t>(n);
        else if (n < 0 && errno == EINTR) continue;
        else ok = false;
    }
    ok = ok && fsync(fd) == 0;
    ok = close(fd) == 0 && ok;
    if (!ok) unlink(path);
    return ok;
}

bool replaceFile(const char* from, const char* to) {
    if (std::rename(from, to) != 0) return false;
    // The rename lives in the folder: until the folder is synced a crash may bring back the old name.
    const std::string target = to;
    const size_t slash = target.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.substr(0, slash);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
    return true;
}
