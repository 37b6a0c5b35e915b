// The names that level-bank files go by: what the file-name box lets the player type, so a
// name can only ever name a file inside the user-maps folder.
#pragma once

inline constexpr const char* kBankFileNameChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz 0123456789_@.,!&()[]{};#";
inline constexpr int kBankFileNameMaxLength = 260;

// True for a name of at most kBankFileNameMaxLength characters, all of kBankFileNameChars
// (no folder separators or drive letters); the empty name means no file.
bool isBankFileName(const char* name);
