// The attributes of a GUI source line: `name=value` words and bare words after the fixed
// words of a statement, each taken once by the statement's reader; what is left is unknown.
// A bare word and a name= are apart: `disabled` is an element's flag, `disabled=` a button state.
#pragma once

#include <string>
#include <vector>

#include "tools/gui_source_lines.h"

class GuiAttributes {
public:
    // Faults for repeated attributes and stray texts among line.words[first...].
    GuiAttributes(const SourceLine& line, size_t first, GuiSourceFaults& faults);

    // The value of key=VALUE (a text's contents when quoted); null when absent, with a fault
    // when `required`.
    const std::string* value(const char* key, bool required = false);
    // True when the bare word is present.
    bool bare(const char* word);
    // Whether key= was given as a text.
    bool quoted(const char* key);
    // Faults for every word no reader took.
    void finish();

private:
    struct Entry {
        std::string key;
        bool hasValue = false;
        bool quoted = false;
        std::string value;
        bool taken = false;
    };
    Entry* find(const char* key, bool hasValue);

    const SourceLine& line;
    GuiSourceFaults& faults;
    std::vector<Entry> entries;
};
