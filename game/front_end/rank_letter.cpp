// Rank letters; the thresholds are single-precision, so exact shares of 3/4, 3/5, 9/20 and
// 3/10 fall to the lower letter while 9/10 still earns an A.
#include "game/front_end/rank_letter.h"

const char* rankLetter(int good, int total, int* points, int* graded) {
    if (total <= 0) return "-";
    ++*graded;
    const double exact = double(good) / double(total);
    const float ratio = float(exact);
    if (exact >= double(0.9f)) return *points += 5, "A";
    if (ratio > 0.75f) return *points += 4, "B";
    if (ratio > 0.6f) return *points += 3, "C";
    if (ratio > 0.45f) return *points += 2, "D";
    if (ratio > 0.3f) return *points += 1, "E";
    return "F";
}

FinalRank finalRank(int points, int graded) {
    if (graded == 0) return {"F", 0};
    const float x = float(points) / float(graded) * 0.2f;
    if (x > 0.8f) return {"A", 5000};
    if (x > 0.6f) return {"B", 4000};
    if (x > 0.4f) return {"C", 3000};
    if (x > 0.2f) return {"D", 2000};
    if (x > 0.1f) return {"E", 1000};
    return {"F", 0};
}
