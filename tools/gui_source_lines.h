// The GUI source as a tree of lines: words, texts and comments read, indentation turned
// into lines under lines, and includes read in place.
#pragma once

#include <string>
#include <vector>

#include "tools/gui_document.h"
#include "tools/gui_source_faults.h"

struct SourceWord {
    std::string raw;      // the word; for a text, what stands before the quote ("" or "name=")
    bool quoted = false;  // the word ends with a text
    std::string text;     // the text with its escapes decoded
};

struct SourceLine {
    SourcePlace place;
    int indent = 0;       // spaces
    bool broken = false;  // a fault was reported for it; it and the lines under it are skipped
    std::vector<SourceWord> words;
    std::vector<SourceLine> children;
};

// Reads `text` (the contents of fileName) into its top-level lines, with the lines of the
// files it includes in place of the include lines.
void readGuiSourceLines(const std::string& text, const std::string& fileName, GuiSourceFaults& faults,
                        std::vector<SourceLine>* lines);
