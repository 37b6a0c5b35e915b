// corvanel-tool: dispatches to the subcommands of the data build and of maintainers.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "tools/tool_command.h"

namespace {
// Declared ahead because kCommands names it while runHelp itself loops over kCommands.
int runHelp(int argc, char** argv);

const ToolCommand kCommands[] = {
    {"help", "help                      this list", runHelp},
    kLanesCommand,
    kSoundCommand,
    kSongCommand,
    kBankCommand,
    kPakCommand,
    kFontCommand,
    kGuiCommand,
    kConstantsCommand,
    kShapesCommand,
    kLevelCommand,
    kArtCommand,
};

// The arguments are ignored. It prints one usage line per entry, in table order, help included.
int runHelp(int, char**) {
    std::printf("usage: corvanel-tool COMMAND ARGS...\n");
    for (const ToolCommand& c : kCommands) std::printf("  corvanel-tool %s\n", c.usage);
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        // With no command the list goes to stdout, but the exit status is still 2, as for a usage
        // fault.
        runHelp(0, nullptr);
        return 2;
    }
    for (const ToolCommand& c : kCommands)
        if (std::strcmp(argv[1], c.name) == 0) return c.run(argc - 1, argv + 1);
    std::fprintf(stderr, "corvanel-tool: unknown command '%s' (try 'corvanel-tool help')\n", argv[1]);
    return 2;
}
