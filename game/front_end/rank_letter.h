// The rank letters of the timed results: per car kind from the share delivered, and the
// final rank from the average of the graded kinds.
#pragma once

// "-" for no cars (nothing counted); otherwise A to F, adding the letter's points (5 to 0)
// and counting one graded kind.
const char* rankLetter(int good, int total, int* points, int* graded);

struct FinalRank {
    const char* letter;
    int bonus;  // per difficulty level
};
FinalRank finalRank(int points, int graded);
