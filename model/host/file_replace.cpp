// Durable writing and replacement on the host: an exclusive create, fsync, then rename,
// which replaces an existing file atomically.
#include "model/file_replace.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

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

bool replaceFile(const char* from, const char* to) { return std::rename(from, to) == 0; }
