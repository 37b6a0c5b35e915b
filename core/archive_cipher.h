// The block cipher of the resource archive: every 16-byte block on its own, no chaining.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr size_t kArchiveBlockSize = 16;

// Transforms 16 bytes in place with the build's archive key.
void decipherArchiveBlock(unsigned char* block);
void encipherArchiveBlock(unsigned char* block);  // the inverse, for the data build

// The same with any 52 round-key words.
void decipherBlockWithKey(unsigned char* block, const uint32_t* key);
void encipherBlockWithKey(unsigned char* block, const uint32_t* key);

// Whole archives; false (nothing changed) when the length is not a multiple of 16.
bool decipherArchive(unsigned char* data, size_t length);
bool encipherArchive(unsigned char* data, size_t length);

// S-box 0..3 of the cipher, 256 bytes each.
const uint8_t* archiveSbox(int index);
