// The identity by which the progress list remembers a won level: no two built-in levels may
// share one, or a win of either would be remembered for both.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/level_text.h"

// The level's identity as the game takes it, its car-ports placed; the level and the live
// drive side in the stored orientation (cars keeping left, as the text is written).
uint32_t levelIdentity(Level& level);

struct IdentifiedBank {
    std::string file;
    LevelBank* bank;
};

// One line for each level whose identity an earlier level of the banks has already (the banks
// in the stored orientation).
std::vector<std::string> identityFaults(const std::vector<IdentifiedBank>& banks);
