// The user-maps folder on disk: where it is, making sure it exists, and the level-bank
// files in it. Nothing here changes the working directory.
#pragma once

#include <string>
#include <vector>

// The working directory followed by "usermaps" and a separator.
std::string userMapsFolder();
// Creates the folder when nothing stands at its path; true when it is a folder afterwards.
bool ensureFolder(const std::string& folder);
// The names, without their extension, of the regular files in folder (which ends in a
// separator) that a load of NAME.cvl opens: ending in ".cvl" in any case on Windows, exactly
// ".cvl" where the file system tells cases apart; unsorted.
std::vector<std::string> listBankFiles(const std::string& folder);
// True when a file (or anything else) stands at path.
bool pathExists(const std::string& path);
bool isFolder(const std::string& path);
// True when a file stands at path that its owner marked read-only; a save must not replace it.
bool isReadOnlyFile(const std::string& path);
