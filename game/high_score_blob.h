// The high-score blob, registry value "datax": a check word and the four tables, scrambled
// byte by byte. The seed bytes come from the game constants (saving and loading each have
// their own; a blob reads back only when the two are equal).
#pragma once

#include "game/high_score_table.h"

// Room for the largest blob the tables can make: every name 255 bytes long.
inline constexpr int kHighScoreBlobCapacity = 4 + kTimedDifficulties * kHighScoreEntries * (4 + 1 + 255);

// Check word over the blob's bytes after the word itself: a zero byte counts as 1; the
// product starts at 0, so the first byte never enters it.
unsigned highScoreCheckWord(const unsigned char* bytes, int count);

void scrambleHighScoreBlob(unsigned char* bytes, int count, unsigned char seed);
void unscrambleHighScoreBlob(unsigned char* bytes, int count, unsigned char seed);

// The scrambled blob of gHighScoreTables; its length, or 0 when it does not fit.
int buildHighScoreBlob(unsigned char* buffer, int capacity, unsigned char scrambleSeed);

// Resets the four tables and reads "datax" over them; a missing value is written from the
// defaults, a short, damaged or differently seeded one leaves the defaults.
void loadHighScores(unsigned char scrambleSeed, unsigned char unscrambleSeed);
