// The values of GUI source words: numbers range-checked to their fields, floats, colours,
// flag sets, coded words, comma lists and NAME@N. Each fault is reported at the line's place.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tools/gui_source_faults.h"
#include "tools/gui_source_names.h"

// An identifier naming an item, with its pin when written NAME@N.
struct GuiSourceLabel {
    std::string name;
    bool pinned = false;
    int pin = 0;
};

class GuiValueReader {
public:
    GuiValueReader(const SourcePlace& place, GuiSourceFaults& faults) : place(place), faults(faults) {}

    bool integer(std::string_view s, long long min, long long max, long long* out);
    bool int16(std::string_view s, int16_t* out);
    bool uint8(std::string_view s, uint8_t* out);
    bool real(std::string_view s, float* out);
    // '#' and `digits` hex digits (8: AARRGGBB, 6: RRGGBB).
    bool colour(std::string_view s, int digits, uint32_t* out);
    // Words of `names` and numbers (0 to mask) joined by '|'.
    bool flags(std::string_view s, std::span<const GuiSourceName> names, long long mask, long long* out);
    // One word of `names`, or a number from 0 to max.
    bool coded(std::string_view s, std::span<const GuiSourceName> names, long long max, int* out);
    // Exactly `count` comma-separated parts (any number of at least one when count is 0).
    bool list(std::string_view s, size_t count, std::vector<std::string_view>* parts);
    // NAME or NAME@N; N from pinMin to INT16_MAX.
    bool label(std::string_view s, int pinMin, GuiSourceLabel* out);

    void fault(const std::string& message) { faults.add(place, message); }

private:
    const SourcePlace& place;
    GuiSourceFaults& faults;
};

bool isGuiSourceIdentifier(std::string_view s);
