// The order of the career's levels: the next unlocked one after a completed level.
#pragma once

// From (bank, level) in the built-in banks, the next level whose unlocked bit is set, wrapping
// from the last bank to the first; the first bank's first level gives way to the second bank's.
// False, with the pair unchanged, when no other level is unlocked.
bool stepToNextUnlocked(int* bank, int* level);
// The level's identity as the progress list stores it: taken with its car-ports placed for
// left-hand drive, whichever side the game drives on now.
unsigned int completionIdentity(struct Level& level);
