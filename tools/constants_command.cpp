// "corvanel-tool constants build SRC OUT": the game constants' source to archive entry 299.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/file_bytes.h"
#include "tools/game_constants_source.h"
#include "tools/tool_command.h"

namespace {
// Takes argv as "constants build SRC OUT". Returns 2 when the arguments have any other shape.
// Returns 1 when SRC cannot be read, the source does not compile, or OUT cannot be written.
int runConstants(int argc, char** argv) {
    if (argc != 4 || std::strcmp(argv[1], "build") != 0) {
        std::fprintf(stderr, "usage: corvanel-tool constants build SRC OUT\n");
        return 2;
    }
    std::vector<uint8_t> text;
    if (!readFileBytes(argv[2], &text)) {
        std::fprintf(stderr, "constants build: %s: cannot be read\n", argv[2]);
        return 1;
    }
    std::vector<uint8_t> bytes;
    std::string error;
    if (!compileGameConstants(std::string(text.begin(), text.end()), argv[2], &bytes, &error)) {
        // The compiler's message already begins with the file and line, so it is printed as it
        // stands.
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // OUT is replaced only after a complete write, so a failed build leaves any earlier OUT
    // intact.
    if (!writeFileBytes(argv[3], bytes)) {
        std::fprintf(stderr, "constants build: %s: cannot be written\n", argv[3]);
        return 1;
    }
    return 0;
}
}  // namespace

const ToolCommand kConstantsCommand = {"constants", "constants build SRC OUT   the game constants (entry 299)",
                                       runConstants};
