// Replacing a file by another in the same folder, as one step where the platform allows.
#pragma once

// Moves from over to (which may exist); false, with both files as they were, on failure.
bool replaceFile(const char* from, const char* to);
