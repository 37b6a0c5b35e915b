// The names that level-bank files go by: what the file-name box lets the player type, and
// the rule every name passes before it becomes a path, so that a name can only ever name a
// plain file inside the user-maps folder.
#pragma once

inline constexpr const char* kBankFileNameChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz 0123456789_@.,!&()[]{};#";
inline constexpr int kBankFileNameBoxLength = 260;  // what the file-name box holds
// Longest name kept: the folder, the name and ".cvl.tmp" must fit in a Windows path.
inline constexpr int kBankFileNameMaxLength = 128;

// True for the empty name (no file) and for a name of at most kBankFileNameMaxLength
// characters, all of kBankFileNameChars (no folder separators or drive letters), that is not
// only dots and spaces and whose part before the first dot is no device name (CON, PRN, AUX,
// NUL, COM1-9, LPT1-9) in any case.
bool isBankFileName(const char* name);
