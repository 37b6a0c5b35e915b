// Reading, durable writing and replacement on Windows: an open checked for a disk file; a
// fresh file flushed with FlushFileBuffers, then MoveFileEx, which replaces an existing file
// and waits for the disk.
#include "model/file_replace.h"

#include <windows.h>

// Anything that is not a disk file, or whose size cannot be read, counts as CannotOpen. ReadFile
// may return fewer bytes than asked, hence the loop. A read that fails or returns 0 before the
// expected size is reached gives CannotRead and leaves bytes at full size, only partly filled.
FileReadResult readRegularFile(const char* path, size_t most, std::vector<char>* bytes) {
    HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return FileReadResult::CannotOpen;
    FileReadResult result = FileReadResult::Read;
    LARGE_INTEGER size{};
    if (GetFileType(file) != FILE_TYPE_DISK || !GetFileSizeEx(file, &size)) result = FileReadResult::CannotOpen;
    else if (static_cast<unsigned long long>(size.QuadPart) > most) result = FileReadResult::TooLarge;
    if (result == FileReadResult::Read) {
        bytes->resize(static_cast<size_t>(size.QuadPart));
        for (size_t done = 0; done < bytes->size();) {
            DWORD got = 0;
            if (!ReadFile(file, bytes->data() + done, static_cast<DWORD>(bytes->size() - done), &got, nullptr) || got == 0) {
                result = FileReadResult::CannotRead;
                break;
            }
            done += got;
        }
    }
    CloseHandle(file);
    return result;
}

bool writeNewFileDurably(const char* path, const char* bytes, size_t count) {
    // The old file is deleted first, because CREATE_NEW fails on an existing one; if the file
    // reappears before the create, the whole call fails.
    DeleteFileA(path);
    HANDLE file = CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    for (size_t done = 0; ok && done < count;) {
        // Each WriteFile is capped at 0x40000000 bytes so the count fits a DWORD; a write of 0
        // bytes ends the loop as a failure.
        const DWORD chunk = count - done > 0x40000000u ? 0x40000000u : static_cast<DWORD>(count - done);
        DWORD written = 0;
        ok = WriteFile(file, bytes + done, chunk, &written, nullptr) && written > 0;
        done += written;
    }
    ok = ok && FlushFileBuffers(file);
    // The handle is closed even after a failure, and any failure deletes the partial file so no
    // truncated file stays at path.
    ok = CloseHandle(file) && ok;
    if (!ok) DeleteFileA(path);
    return ok;
}

bool replaceFile(const char* from, const char* to) {
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
