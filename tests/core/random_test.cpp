// The C runtime's generator: known outputs from its initial state, and randomFloat.
#include <gtest/gtest.h>

#include "core/crt_random.h"

TEST(CrtRandom, MatchesTheWindowsRuntimeFromSeedOne) {
    crtSrand(1);
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int e : expected) EXPECT_EQ(crtRand(), e);
}

TEST(CrtRandom, ReseedingRepeatsTheSequenceAndStaysInRange) {
    crtSrand(1234);
    int first[100];
    for (int& v : first) {
        v = crtRand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, kCrtRandMax);
    }
    crtSrand(1234);
    for (int v : first) EXPECT_EQ(crtRand(), v);
}

TEST(CrtRandom, RandomFloatScalesTheDraw) {
    crtSrand(1);
    // randomFloat divides the draw by 32768 and scales it: the first draw, 41, times 32768/32768
    // gives 41, and the second, 18467, is scaled by 1/32768.
    EXPECT_FLOAT_EQ(randomFloat(32768.0f), 41.0f);
    EXPECT_FLOAT_EQ(randomFloat(1.0f), 18467.0f / 32768.0f);
    // Reseeding with 1 leaves the shared generator at its start for whatever runs next.
    crtSrand(1);
}
