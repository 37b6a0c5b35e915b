// The names that level-bank files go by: what the file-name box lets the player type, and
// the rule every name passes before it becomes a path, so that a name can only ever name a
// plain file inside the user-maps folder. The rule is wider than the typing set: a file made
// elsewhere ("city-pack", "Jo's roads") is listed and loads.
#pragma once

inline constexpr const char* kBankFileNameChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz 0123456789_@.,!&()[]{};#";
inline constexpr int kBankFileNameBoxLength = 260;  // what the file-name box holds
// Longest name kept: "NAME.cvl.tmp", the save's temporary file, must fit in the 255
// characters of a Windows file name.
inline constexpr int kBankFileNameMaxLength = 247;

// True for the empty name (no file) and for a name of at most kBankFileNameMaxLength
// characters with no folder separator, drive colon, wildcard or other character Windows keeps
// out of file names (control codes, < > " | ? *), that is not only dots and spaces and whose
// part before the first dot is no device name (CON, PRN, AUX, NUL, COM1-9, LPT1-9) in any case.
bool isBankFileName(const char* name);
