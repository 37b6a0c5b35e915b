/*
 * Gives each level the identity by which the progress list remembers a win, and finds built-in
 * levels that share one. levelIdentity changes the level: it places every car-port with 0 and then
 * takes the checksum. identityFaults walks the banks and their levels in order, keeps the first
 * level seen for each identity and reports every later level with the same identity against that
 * first one.
 */
#include "tools/level_identities.h"

#include <cstdio>
#include <map>

#include "model/car_port.h"
#include "model/level.h"
#include "model/level_bank.h"

uint32_t levelIdentity(Level& level) {
    // The checksum is taken only after every car-port has been placed, which is the state the
    // identity is defined in.
    for (int i = 0; i < level.carPortCount; ++i) level.carPorts[i]->place(0);
    return level.checksum();
}

std::vector<std::string> identityFaults(const std::vector<IdentifiedBank>& banks) {
    std::vector<std::string> faults;
    std::map<uint32_t, std::string> seen;  // identity -> the first level that has it
    for (const IdentifiedBank& b : banks)
        for (int i = 0; i < b.bank->levelCount; ++i) {
            Level& level = *b.bank->levels[i];
            const std::string name = b.file + " level " + std::to_string(i) + " (" + level.name.text() + ")";
            const uint32_t identity = levelIdentity(level);
            // A third level with an identity already seen is reported against the first holder
            // too, never against the second.
            const auto [first, added] = seen.emplace(identity, name);
            if (added) continue;
            char hex[16];
            std::snprintf(hex, sizeof hex, "0x%08x", identity);
            faults.push_back(name + ": its identity " + hex + " is that of " + first->second +
                             ", so a win of either would be remembered for both");
        }
    return faults;
}
