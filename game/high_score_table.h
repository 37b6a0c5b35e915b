// HighScoreTable: the ten best scores and names of one timed-mode difficulty, and the four
// tables of the game.
#pragma once

#include "core/string.h"

class ByteStream;

inline constexpr int kHighScoreEntries = 10;
inline constexpr int kTimedDifficulties = 4;  // difficulties 1 to 4
inline constexpr const char* kDefaultHighScoreName = "Halvorne";  // the name of every entry of the default tables

class HighScoreTable {
public:
    HighScoreTable();  // the defaults of difficulty 1

    void reset(int difficulty);              // the defaults of that difficulty (all 0 for others)
    int rankOf(unsigned score) const;        // first entry scoring below, compared unsigned; -1: none
    int insert(unsigned score, const char* name);  // its position, or -1 and no change

    // Ten records: score (32-bit), name length (8-bit), the name's bytes. False when the
    // stream runs out, with the entries read so far already replaced.
    bool read(ByteStream* s);
    bool write(ByteStream* s) const;  // the length byte is the name's length modulo 256

    int scores[kHighScoreEntries];     // highest first
    String names[kHighScoreEntries];
};

// The tables of difficulties 1 to 4, in that order.
extern HighScoreTable gHighScoreTables[kTimedDifficulties];
