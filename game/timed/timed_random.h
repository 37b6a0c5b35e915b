// The timed mode's random draws: the C runtime's generator, or a script that a test installs.
#pragma once

using RandomDraw = int (*)();

int timedRand();                           // 0..32767
void setTimedRandomDraw(RandomDraw draw);  // null draws from crtRand again

// trunc(rand() / 32768 x count): an index in 0..count-1 for count > 0.
int timedRandIndex(int count);
