// corvanel-level-search check|search|table ...: "corvanel-tool level check|search|table" on its own.
#include <cstdio>
#include <cstring>

#include "tools/level_play_commands.h"

int main(int argc, char** argv) {
    // The subcommand's own name becomes argv[0] for the level commands, which they expect, so the
    // program name is dropped and "check", "search" or "table" takes its place.
    if (argc >= 2 && std::strcmp(argv[1], "check") == 0) return levelCheck(argc - 1, argv + 1);
    if (argc >= 2 && std::strcmp(argv[1], "search") == 0) return levelSearch(argc - 1, argv + 1);
    if (argc >= 2 && std::strcmp(argv[1], "table") == 0) return levelTable(argc - 1, argv + 1);
    // Any other first argument, or none at all, prints the usage and exits with 2, the same status
    // levelUsage returns.
    std::fprintf(stderr,
                 "usage: corvanel-level-search check [--solutions] LANES SRC.toml... [--out FILE] [--rows FILE] | "
                 "check --identities SRC.toml... | "
                 "search LANES SRC.toml... [--out FILE] [--rows FILE] | table ROWS... [--out FILE]\n");
    return 2;
}
