// corvanel-tool bank show|check FILE: what a level-bank file holds, and whether its levels play.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "model/board.h"
#include "model/level.h"
#include "model/level_bank.h"
#include "model/level_bank_storage.h"
#include "model/level_validation.h"
#include "tools/lane_table_command.h"
#include "tools/level_bank_image.h"
#include "tools/tool_command.h"

namespace {

// Exit status for a usage error, an unreadable bank or an unreadable lane table. A bank that loads
// but holds invalid levels gives 1 instead, and success gives 0.
constexpr int kUnreadable = 2;

// Loads the bank and, when loading fails, prints the path and the load error's text to stderr. The
// unique_ptr takes ownership of result.bank, so it is null exactly when the bank could not be
// read.
std::unique_ptr<LevelBank> loadOrExplain(const char* path) {
    BankLoadResult result = loadBankFile(path);
    if (!result.bank)
        std::fprintf(stderr, "corvanel-tool bank: %s: %s\n", path, bankLoadErrorText(result));
    return std::unique_ptr<LevelBank>(result.bank);
}

// Prints the bank's header fields, then one line per level. The version comes from the global
// gLastBankVersion, read right after loadOrExplain has loaded this bank.
int showBank(const char* path) {
    std::unique_ptr<LevelBank> bank = loadOrExplain(path);
    if (!bank) return kUnreadable;
    bank->setName(bank->name.text());  // builds the short name, as the game does for its banks
    std::printf("version %.2f\n", gLastBankVersion);
    std::printf("name \"%s\"\n", bank->name.text());
    // shortName is a pointer that may still be null, and an empty string is printed then.
    std::printf("short name \"%s\"\n", bank->shortName ? bank->shortName->text() : "");
    std::printf("title \"%s\"\n", bank->title.text());
    std::printf("requirement %d\n", bank->unlockRequirement);
    std::printf("levels %d\n", bank->levelCount);
    for (int i = 0; i < bank->levelCount; ++i) {
        const Level& level = *bank->levels[i];
        // The identity is printed as eight hex digits, so levels can be compared line by line
        // across banks.
        std::printf("%2d \"%s\" rating %d requirement %d car-ports %d spray-shops %d arrows %d hints %d"
                    " identity %08x\n",
                    i, level.name.text(), level.rating, level.unlockRequirement, level.carPortCount,
                    level.sprayShopCount, level.arrowCount, level.hintCount, storedLevelIdentity(level));
    }
    return 0;
}

// Reads the lane table text from the path fixed at build time as CORVANEL_LANE_TABLE_SOURCE. It
// parses the text into kLaneTableBytes bytes and installs the table. Failure prints one message
// and returns false.
bool installSourceLaneTable() {
    std::ifstream in(CORVANEL_LANE_TABLE_SOURCE, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    uint8_t table[kLaneTableBytes];
    std::string error;
    // A file that did not open leaves `in` failed and error empty, so the message falls back to
    // "cannot be read". A parse failure fills error.
    if (!in || !parseLaneTableSource(text.str(), table, &error)) {
        std::fprintf(stderr, "corvanel-tool bank: lane table %s: %s\n", CORVANEL_LANE_TABLE_SOURCE,
                     error.empty() ? "cannot be read" : error.c_str());
        return false;
    }
    installLaneTable(table);
    return true;
}

int checkBank(const char* path) {
    std::unique_ptr<LevelBank> bank = loadOrExplain(path);
    if (!bank) return kUnreadable;
    // The table is installed once, after the bank loads and before any level in the loop is
    // validated.
    if (!installSourceLaneTable()) return kUnreadable;
    int invalid = 0;
    for (int i = 0; i < bank->levelCount; ++i) {
        Level& level = *bank->levels[i];
        // A level that validates prints nothing. A failing level may print several lines: one per
        // edge fault, plus the no-tiles and no-car-port lines when they apply.
        if (level.validate()) continue;
        ++invalid;
        for (const EdgeFault& fault : findEdgeFaults(level))
            std::printf("level %d \"%s\": tile %d,%d: lanes lead off its %s edge\n", i, level.name.text(),
                        fault.column, fault.row, tileEdgeName(fault.edge));
        if (!hasAnyTile(level)) std::printf("level %d \"%s\": no tiles\n", i, level.name.text());
        if (level.carPortCount == 0) std::printf("level %d \"%s\": no car-port\n", i, level.name.text());
    }
    // For example, 10 levels with 2 invalid print "8 of 10 levels valid", and the command exits
    // with 1.
    std::printf("%d of %d levels valid\n", bank->levelCount - invalid, bank->levelCount);
    return invalid == 0 ? 0 : 1;
}

// argv[0] is the subcommand itself, so argv[1] is the action and argv[2] the file. Any other shape
// prints the usage kept in kBankCommand and returns 2.
int runBank(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "show") == 0) return showBank(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "check") == 0) return checkBank(argv[2]);
    std::fprintf(stderr, "usage: corvanel-tool %s\n", kBankCommand.usage);
    return kUnreadable;
}

}  // namespace

// Registers the subcommand with its name, the usage text that runBank prints, and the handler.
const ToolCommand kBankCommand = {"bank", "bank show FILE | bank check FILE", runBank};
