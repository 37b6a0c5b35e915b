// File replacement on the host: rename replaces an existing file atomically.
#include "model/file_replace.h"

#include <cstdio>

bool replaceFile(const char* from, const char* to) { return std::rename(from, to) == 0; }
