// Lookups in the declared archive entries, for the load, the tools and messages.
#include "core/archive_entry_id.h"

#include <string>
#include <utility>
#include <vector>

const ArchiveEntrySpec* findArchiveEntrySpec(int id) {
    for (const ArchiveEntrySpec& spec : kArchiveEntrySpecs)
        if (id >= spec.firstId && id < spec.firstId + spec.count) return &spec;
    return nullptr;
}

const char* archiveEntryName(int id) {
    // Every declared id with its name; the later ids of a range are "Songs+1" and so on.
    static const std::vector<std::pair<int, std::string>> names = [] {
        std::vector<std::pair<int, std::string>> all;
        for (const ArchiveEntrySpec& spec : kArchiveEntrySpecs)
            for (int i = 0; i < spec.count; ++i)
                all.emplace_back(spec.firstId + i, i ? std::string(spec.name) + "+" + std::to_string(i) : spec.name);
        return all;
    }();
    for (const auto& [entryId, name] : names)
        if (entryId == id) return name.c_str();
    return nullptr;
}
