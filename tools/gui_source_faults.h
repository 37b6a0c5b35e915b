// The faults found while reading GUI source, each one "file:line: message", up to a limit.
#pragma once

#include <string>
#include <vector>

#include "tools/gui_document.h"

class GuiSourceFaults {
public:
    explicit GuiSourceFaults(std::vector<std::string>* messages) : messages(messages) {}

    void add(const SourcePlace& place, const std::string& message) {
        ++count;
        if (count <= kMaxMessages) {
            messages->push_back(place.file + ":" + std::to_string(place.line) + ": " + message);
        } else if (count == kMaxMessages + 1) {
            messages->push_back(place.file + ":" + std::to_string(place.line) + ": too many faults; the rest are not shown");
        }
    }
    bool any() const { return count > 0; }

private:
    // A file of garbage should not bury the first faults under thousands of lines.
    static constexpr int kMaxMessages = 100;
    std::vector<std::string>* messages;
    int count = 0;
};
