// Writing a file durably and replacing another by it in the same folder, as one step where
// the platform allows.
#pragma once

#include <cstddef>

// Creates path afresh (whatever stood at the name, a file or a link, is removed first and
// never written through), writes the bytes and flushes them to the disk. False on any
// failure, with nothing left at path.
bool writeNewFileDurably(const char* path, const char* bytes, size_t count);
// Moves from over to (which may exist); false, with both files as they were, on failure.
bool replaceFile(const char* from, const char* to);
