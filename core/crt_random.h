// The Windows C runtime's rand(), kept as our own so that every build draws the same numbers.
#pragma once

inline constexpr int kCrtRandMax = 0x7FFF;

int crtRand();                  // 0..32767; the state starts as if seeded with 1
void crtSrand(unsigned seed);
unsigned crtRandState();         // crtSrand of it goes on with the same numbers
float randomFloat(float scale); // crtRand() / 32768 * scale
