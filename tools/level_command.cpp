// corvanel-tool level build|dump|check|search: level banks compiled from their text and printed
// back from level-bank files and archive entries 500 and 600; check and search are in
// level_play_commands.cpp.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/archive_entry_id.h"
#include "model/board.h"
#include "tools/archive_file.h"
#include "tools/file_bytes.h"
#include "tools/level_bank_image.h"
#include "tools/level_play_commands.h"
#include "tools/level_text.h"
#include "tools/tool_command.h"

namespace {

// Exit status for a malformed command line, kept apart from 1, which every other failure in this
// file returns.
constexpr int kUsage = 2;

// Prints the usage line of the whole level command, which is kept in kLevelCommand at the end, and
// gives kUsage so callers can write return usage().
int usage() {
    std::fprintf(stderr, "usage: corvanel-tool %s\n", kLevelCommand.usage);
    return kUsage;
}

// "level build SRC OUT" writes one bank image; "level build --banks SRC... OUT" the list of
// entry 500.
int build(int argc, char** argv) {
    // argv[0] is "build" here. The last argument is always OUT, so sources counts the arguments in
    // between. For "build --banks a.toml b.toml out": argc is 5, first is 2, and sources is 5 - 1
    // - 2 = 2.
    const bool list = argc >= 2 && std::strcmp(argv[1], "--banks") == 0;
    const int first = list ? 2 : 1;
    const int sources = argc - 1 - first;
    // Either form needs at least one source. Without --banks it takes exactly one.
    if (sources < 1 || (!list && sources != 1)) return usage();
    if (list && sources > kMaxBuiltInBanks) {
        std::fprintf(stderr, "level build: more than %d banks\n", kMaxBuiltInBanks);
        return 1;
    }
    // Sources are read in order, and the first that fails stops the build with status 1 before
    // anything is encoded.
    std::vector<BankSource> banks(static_cast<size_t>(sources));
    for (int i = 0; i < sources; ++i)
        if (!readBankSource(argv[first + i], &banks[static_cast<size_t>(i)])) return 1;
    // The pointers borrow the banks owned by the BankSource entries, which stay in scope until the
    // end of build.
    std::vector<const LevelBank*> pointers;
    for (const BankSource& b : banks) pointers.push_back(b.bank.get());
    const std::vector<uint8_t> bytes = list ? encodeBankList(pointers) : encodeBankImage(*pointers[0]);

    // What the game cannot read back is not written.
    std::vector<BankSource> check(1);
    std::string error;
    // A single image is decoded with its check word tested, as dump does for a plain level-bank
    // file. On failure nothing is written, so an existing OUT is left as it was.
    if (list ? !decodeBankList(bytes.data(), bytes.size(), &check, &error)
             : !decodeBankImage(bytes.data(), bytes.size(), true, &check[0], &error)) {
        std::fprintf(stderr, "level build: the result does not read back: %s\n", error.c_str());
        return 1;
    }
    // OUT is the last argument in both forms.
    const char* out = argv[argc - 1];
    if (!writeFileBytes(out, bytes)) {
        std::fprintf(stderr, "level build: %s: cannot be written\n", out);
        return 1;
    }
    return 0;
}

// What dump reads, and where it prints.
struct DumpRequest {
    const char* file = nullptr;
    int entry = 0;  // 0: a level-bank file
    // Null: the text goes to stdout.
    const char* outDir = nullptr;
};

// Arguments may come in any order, and a repeated --entry or --out overrides the earlier one. The
// first argument not starting with '-' is the file. The parse fails on a second such argument, an
// unknown option, an option without its value, an --entry other than 500 or 600, or when no file
// is given.
bool parseDumpArguments(int argc, char** argv, DumpRequest* r) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--entry") == 0 && i + 1 < argc) {
            const std::string id = argv[++i];
            // dump compares entry with BuiltInBanks to choose between decoding a list and decoding
            // one image.
            if (id == "500") r->entry = static_cast<int>(ArchiveEntryId::BuiltInBanks);
            else if (id == "600") r->entry = static_cast<int>(ArchiveEntryId::TimedModeBank);
            else return false;
        } else if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
            r->outDir = argv[++i];
        } else if (!r->file && argv[i][0] != '-') {
            r->file = argv[i];
        } else {
            return false;
        }
    }
    return r->file != nullptr;
}

// The entry's bytes from an archive, or the whole file when it is not one.
bool entryBytes(const DumpRequest& r, std::vector<uint8_t>* bytes) {
    // The archive is tried only when an entry was asked for. When the file does not open as an
    // archive, the reason is dropped and the whole file is read instead, so "--entry 600" on a
    // bare image still dumps it.
    OpenedArchive archive;
    std::string ignored;
    if (r.entry != 0 && archive.open(r.file, &ignored)) {
        size_t size = 0;
        const uint8_t* entry = archive.entry(r.entry, &size);
        // An archive without the entry is an error; it never falls back to the whole file.
        if (!entry) {
            std::fprintf(stderr, "level dump: %s: no entry %d\n", r.file, r.entry);
            return false;
        }
        bytes->assign(entry, entry + size);
        return true;
    }
    if (!readFileBytes(r.file, bytes)) {
        std::fprintf(stderr, "level dump: %s: cannot be read\n", r.file);
        return false;
    }
    return true;
}

int dump(int argc, char** argv) {
    DumpRequest r;
    if (!parseDumpArguments(argc, argv, &r)) return usage();
    std::vector<uint8_t> bytes;
    if (!entryBytes(r, &bytes)) return 1;
    std::vector<BankSource> banks(1);
    std::string error;
    // Only entry 500 is a list. The check word is tested only when no --entry was given, so it is
    // not tested when --entry 600 fell back to a bare file.
    const bool list = r.entry == static_cast<int>(ArchiveEntryId::BuiltInBanks);
    if (list ? !decodeBankList(bytes.data(), bytes.size(), &banks, &error)
             : !decodeBankImage(bytes.data(), bytes.size(), r.entry == 0, &banks[0], &error)) {
        std::fprintf(stderr, "level dump: %s: %s\n", r.file, error.c_str());
        return 1;
    }
    std::vector<const LevelBank*> pointers;
    for (const BankSource& b : banks) pointers.push_back(b.bank.get());
    // The decoded banks are encoded again and compared with the input. A difference is only warned
    // about: the text is still printed and the exit status stays 0.
    if ((list ? encodeBankList(pointers) : encodeBankImage(*pointers[0])) != bytes)
        std::fprintf(stderr, "level dump: %s: not in the form the tool writes; its text compiles to other bytes\n",
                     r.file);
    // A list gets a "bank i of n" header counted from 0. With --out, bank 3 goes to
    // DIR/bank-03.toml, the name form that depthTable's bankNumber reads. The first failed write
    // returns 1, and files already written stay.
    for (size_t i = 0; i < banks.size(); ++i) {
        const std::string text = printBankText(banks[i]);
        if (!r.outDir) {
            if (list) std::printf("# ---- bank %zu of %zu\n", i, banks.size());
            std::fputs(text.c_str(), stdout);
            continue;
        }
        char name[32];
        std::snprintf(name, sizeof name, "/bank-%02zu.toml", i);
        const std::string path = r.outDir + std::string(name);
        if (!writeFileBytes(path, reinterpret_cast<const uint8_t*>(text.data()), text.size())) {
            std::fprintf(stderr, "level dump: %s: cannot be written\n", path.c_str());
            return 1;
        }
    }
    return 0;
}

// Each subcommand gets argv shifted by one, so its argv[0] is its own name and its arguments start
// at 1. A missing or unknown subcommand prints the usage.
int runLevel(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "check") == 0) return levelCheck(argc - 1, argv + 1);
    if (argc >= 2 && std::strcmp(argv[1], "build") == 0) return build(argc - 1, argv + 1);
    if (argc >= 2 && std::strcmp(argv[1], "dump") == 0) return dump(argc - 1, argv + 1);
    if (argc >= 2 && std::strcmp(argv[1], "search") == 0) return levelSearch(argc - 1, argv + 1);
    if (argc >= 2 && std::strcmp(argv[1], "table") == 0) return levelTable(argc - 1, argv + 1);
    return usage();
}

}  // namespace

// The name, the usage text that usage() prints, and the entry point.
const ToolCommand kLevelCommand = {
    "level",
    "level build SRC.toml OUT | level build --banks SRC.toml... OUT | level dump FILE [--entry 500|600] [--out DIR] | level check [--solutions] LANES SRC.toml... [--out FILE] [--rows FILE] | level check --identities SRC.toml... | level search LANES SRC.toml... [--out FILE] [--rows FILE] | level table ROWS... [--out FILE]",
    runLevel};
