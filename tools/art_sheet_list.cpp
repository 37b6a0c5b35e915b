// Reads data/art/sheets.txt into ArtSheet records.
#include "tools/art_sheet_list.h"

#include <cstdlib>
#include <sstream>

#include "tools/file_bytes.h"

namespace {
// Parses the art sheet list. Each unindented 'sheet' line opens an ArtSheet, and the
// space-indented put, cells and rects lines beneath it add to the last sheet. Parsing stops at the
// first bad line with a message naming the file and the line, counted from 1. Numbers must be
// whole words, read by toInt, or key=value options, read by keyedInt.
bool toInt(const std::string& word, int* out) {
    // Needed because strtol of an empty word stops at its end, which would pass the check below
    // and read as 0.
    if (word.empty()) return false;
    char* end = nullptr;
    const long value = std::strtol(word.c_str(), &end, 10);
    // The whole word must be the number, so "12px" fails; values are limited to -32768 to 32767.
    if (*end != 0 || value < -32768 || value > 32767) return false;
    *out = int(value);
    return true;
}

// "key=value" with an integer value.
bool keyedInt(const std::string& word, const std::string& key, int* out) {
    // A prefix test: "shadow=80" with key shadow reads 80, while "shadow=" fails in toInt.
    return word.rfind(key + "=", 0) == 0 && toInt(word.substr(key.size() + 1), out);
}
}  // namespace

bool parseArtSheetList(const std::string& text, const std::string& fileName, std::vector<ArtSheet>* sheets,
                       std::string* error) {
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const std::string& what) {
        *error = fileName + ":" + std::to_string(lineNumber) + ": " + what;
        return false;
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        // Everything from '#' on is a comment, anywhere in the line.
        line = line.substr(0, line.find('#'));
        std::istringstream in(line);
        std::vector<std::string> w;
        for (std::string word; in >> word;) w.push_back(word);
        if (w.empty()) continue;
        // Only a leading space counts as indentation; a line led by a tab reads as unindented.
        const bool indented = line.find_first_not_of(' ') > 0;
        if (w[0] == "sheet") {
            if (indented) return fail("a sheet line is not indented");
            ArtSheet s;
            if (w.size() != 6 || !toInt(w[2], &s.width) || !toInt(w[3], &s.height) || s.width <= 0 ||
                s.height <= 0 || (w[4] != "image" && w[4] != "entry") || !toInt(w[5], &s.number) || s.number < 0)
                return fail("expected 'sheet FILE WIDTH HEIGHT image|entry N'");
            s.file = w[1];
            s.role = w[4];
            sheets->push_back(s);
            continue;
        }
        if (!indented || sheets->empty()) return fail("'" + w[0] + "' belongs under a sheet line");
        ArtSheet& s = sheets->back();
        if (w[0] == "put") {
            ArtPut p;
            if (w.size() < 4 || !toInt(w[2], &p.x) || !toInt(w[3], &p.y))
                return fail("expected 'put RENDER X Y [half] [shadow=A] [blur=R]'");
            p.render = w[1];
            for (size_t i = 4; i < w.size(); ++i) {
                // Options may come in any order and a repeat overwrites; shadow must be 1 to 255
                // and blur 0 to 8.
                if (w[i] == "half")
                    p.half = true;
                else if (!(keyedInt(w[i], "shadow", &p.shadow) && p.shadow > 0 && p.shadow < 256) &&
                         !(keyedInt(w[i], "blur", &p.blur) && p.blur >= 0 && p.blur <= 8))
                    return fail("unknown put option '" + w[i] + "'");
            }
            s.puts.push_back(p);
        } else if (w[0] == "cells") {
            ArtCells c;
            // Seven words, or eight with first=N; x and y may be any number in range, but size,
            // columns and count must be positive.
            if (w.size() < 7 || w.size() > 8 || !toInt(w[1], &c.x) || !toInt(w[2], &c.y) || !toInt(w[3], &c.w) ||
                !toInt(w[4], &c.h) || !toInt(w[5], &c.columns) || !toInt(w[6], &c.count) || c.w <= 0 || c.h <= 0 ||
                c.columns <= 0 || c.count <= 0 || (w.size() == 8 && !keyedInt(w[7], "first", &c.first)))
                return fail("expected 'cells X Y W H COLUMNS COUNT [first=N]'");
            s.cells.push_back(c);
        } else if (w[0] == "rects") {
            for (size_t i = 1; i < w.size(); ++i) {
                const size_t dash = w[i].find('-');
                int a = 0, b = 0;
                // A single N has no dash, so both bounds come from the whole word; "4-7" adds 4,
                // 5, 6 and 7, while "7-4" and "-3" fail.
                if (!toInt(w[i].substr(0, dash), &a) ||
                    !toInt(dash == std::string::npos ? w[i] : w[i].substr(dash + 1), &b) || a < 0 || b < a)
                    return fail("expected rect numbers N or A-B");
                for (int r = a; r <= b; ++r) s.rects.push_back(r);
            }
        } else {
            return fail("unknown statement '" + w[0] + "'");
        }
    }
    return true;
}

bool readArtSheetList(const std::string& path, std::vector<ArtSheet>* sheets, std::string* error) {
    std::vector<uint8_t> bytes;
    if (!readFileBytes(path, &bytes)) {
        *error = path + ": cannot read";
        return false;
    }
    // The path doubles as the name in messages.
    return parseArtSheetList(std::string(bytes.begin(), bytes.end()), path, sheets, error);
}
