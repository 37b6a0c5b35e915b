// File replacement on Windows: MoveFileEx replaces an existing file and waits for the disk.
#include "model/file_replace.h"

#include <windows.h>

bool replaceFile(const char* from, const char* to) {
    return MoveFileExA(from, to, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}
