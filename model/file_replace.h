// Reading a whole file that nothing else can stall, writing a file durably, and replacing
// another by it in the same folder, as one step where the platform allows.
#pragma once

#include <cstddef>
#include <vector>

enum class FileReadResult { Read, CannotOpen, TooLarge, CannotRead };

// Reads the regular file at path into bytes, never waiting on what stands there: a named
// pipe, a device or a folder is refused as CannotOpen, a file of more than most bytes as
// TooLarge.
FileReadResult readRegularFile(const char* path, size_t most, std::vector<char>* bytes);

// Creates path afresh (whatever stood at the name, a file or a link, is removed first and
// never written through), writes the bytes and flushes them to the disk. False on any
// failure, with nothing left at path.
bool writeNewFileDurably(const char* path, const char* bytes, size_t count);
// Moves from over to (which may exist), the folder's new entry made durable too; false, with
// both files as they were, on failure.
bool replaceFile(const char* from, const char* to);
