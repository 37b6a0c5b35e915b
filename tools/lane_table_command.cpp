// corvanel-tool lanes build SRC OUT: the lane table of the game data from its readable source.
#include "tools/lane_table_command.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "tools/file_bytes.h"
#include "tools/tool_command.h"

namespace {
// Each tile code owns one 16-byte row: 384 / 16 gives 24 codes.
constexpr int kCodes = kLaneTableBytes / 16;
}

bool parseLaneTableSource(const std::string& text, uint8_t* table, std::string* error) {
    bool seen[kCodes] = {};
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    auto fail = [&](const char* what) {
        *error = "line " + std::to_string(lineNumber) + ": " + what;
        return false;
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        // Everything after '#' is dropped. Slashes, tabs and carriage returns become spaces, so
        // rows can be grouped with '/' and CRLF files read the same.
        line = line.substr(0, line.find('#'));
        for (char& ch : line)
            if (ch == '/' || ch == '\t' || ch == '\r') ch = ' ';
        if (line.find_first_not_of(' ') == std::string::npos) continue;
        const size_t colon = line.find(':');
        if (colon == std::string::npos) return fail("expected 'CODE: bytes'");
        int code = -1;
        if (std::sscanf(line.substr(0, colon).c_str(), "%d", &code) != 1 || code < 0 || code >= kCodes)
            return fail("tile code must be 0..23");
        if (seen[code]) return fail("tile code given twice");
        seen[code] = true;
        std::istringstream bytes(line.substr(colon + 1));
        std::string word;
        int count = 0;
        while (bytes >> word) {
            char* end = nullptr;
            const unsigned long value = std::strtoul(word.c_str(), &end, 16);
            // Each word must be entirely hex, with strtoul stopping at the terminator, and at most
            // two characters long.
            if (*end != 0 || word.size() > 2 || value > 255) return fail("bytes are two hex digits");
            if (count == 16) return fail("more than 16 bytes");
            // Code c's bytes start at offset 16 * c; for example, code 2 starts at byte 32.
            table[16 * code + count++] = static_cast<uint8_t>(value);
        }
        if (count != 16) return fail("fewer than 16 bytes");
    }
    // Duplicates were refused above, so passing this check means exactly one line for each of the
    // 24 codes.
    for (int code = 0; code < kCodes; ++code)
        if (!seen[code]) {
            *error = "tile code " + std::to_string(code) + " is missing";
            return false;
        }
    return true;
}

namespace {
int runLanes(int argc, char** argv) {
    // argv[1] is the subcommand, so the arguments are counted from after the command name. Usage
    // errors exit with 2; read, parse and write errors exit with 1.
    if (argc != 4 || std::strcmp(argv[1], "build") != 0) {
        std::fprintf(stderr, "usage: corvanel-tool lanes build SRC OUT\n");
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "corvanel-tool lanes: cannot read %s\n", argv[2]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    uint8_t table[kLaneTableBytes];
    std::string error;
    if (!parseLaneTableSource(text.str(), table, &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
        return 1;
    }
    if (!writeFileBytes(argv[3], table, kLaneTableBytes)) {
        std::fprintf(stderr, "corvanel-tool lanes: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
}  // namespace

const ToolCommand kLanesCommand = {"lanes", "lanes build SRC OUT       the lane table from its source", runLanes};
