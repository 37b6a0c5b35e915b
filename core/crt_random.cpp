// Linear congruential generator of the Windows C runtime.
#include "core/crt_random.h"

namespace {
unsigned gRandState = 1;
}

int crtRand() {
    gRandState = gRandState * 214013u + 2531011u;
    return static_cast<int>((gRandState >> 16) & 0x7FFF);
}

void crtSrand(unsigned seed) { gRandState = seed; }

unsigned crtRandState() { return gRandState; }

float randomFloat(float scale) { return static_cast<float>(crtRand()) / 32768.0f * scale; }
