// "corvanel-tool gui": compiles the interface's source into archive entry 290's bytes
// (checking that it has what the game's code addresses) and dumps an archive's entry 290
// back as source.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/archive_entry_id.h"
#include "tools/archive_file.h"
#include "tools/file_bytes.h"
#include "tools/gui_document_bytes.h"
#include "tools/gui_document_check.h"
#include "tools/gui_requirements.h"
#include "tools/gui_rules.h"
#include "tools/gui_source_parser.h"
#include "tools/gui_source_printer.h"
#include "tools/tool_command.h"

namespace {

// Each message goes to stderr on its own line, in the order the checks appended them.
void printErrors(const std::vector<std::string>& errors) {
    for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
}

// Arguments after the program name and "build" are either "--search DIR" pairs, which collect
// search directories in order, or positional files. Exactly two positionals, SOURCE then OUT, are
// required, and the pairs may appear anywhere among them.
int build(int argc, char** argv) {
    std::vector<std::string> searchDirs;
    std::vector<std::string> files;
    for (int i = 2; i < argc; ++i) {
        // A "--search" that is the last argument has no directory after it, so it is kept as a
        // positional file.
        if (std::strcmp(argv[i], "--search") == 0 && i + 1 < argc)
            searchDirs.push_back(argv[++i]);
        else
            files.push_back(argv[i]);
    }
    // Both subcommands use exit code 2 for a usage error, 1 for a failed check or write, and 0 for
    // success.
    if (files.size() != 2) {
        std::fprintf(stderr, "usage: corvanel-tool gui build SOURCE OUT [--search DIR]...\n");
        return 2;
    }
    GuiDocument doc;
    std::vector<std::string> errors;
    // The three checks are joined with ||, so each runs only on a document that passed the ones
    // before it: parsing first, then the number rules, then the requirements.
    if (!parseGuiSourceFile(files[0], searchDirs, &doc, &errors) || !checkGuiDocument(doc, &errors) ||
        !checkGuiRequirements(doc, kGuiRequirements, std::size(kGuiRequirements), &errors)) {
        printErrors(errors);
        return 1;
    }
    // Every rule runs, so that one build names every fault.
    bool keepsRules = checkGuiActionRules(doc, &errors);
    // Unlike &&, &= on a bool always evaluates its right side, so a failed action-rule check still
    // lets the flow and image checks add their own messages.
    keepsRules &= checkGuiFlowRules(doc, kGuiRequirements, std::size(kGuiRequirements), &errors);
    keepsRules &= checkGuiImagesDecode(doc, &errors);
    if (!keepsRules) {
        printErrors(errors);
        return 1;
    }
    // OUT is written only after every check has passed, so a failing build never touches it.
    if (!writeFileBytes(files[1], writeGuiDocument(doc))) {
        std::fprintf(stderr, "gui build: %s: cannot be written\n", files[1].c_str());
        return 1;
    }
    return 0;
}

// Entry 290 of an archive, or the whole file when it is not an archive.
bool readEntryBytes(const std::string& path, std::vector<uint8_t>* bytes, std::string* note) {
    // The path is tried as an archive first. Only when opening fails is it read whole as entry
    // bytes, and archiveError is kept so the note can say why.
    OpenedArchive archive;
    std::string archiveError;
    if (archive.open(path, &archiveError)) {
        size_t size = 0;
        const uint8_t* entry = archive.entry(int(ArchiveEntryId::GuiResources), &size);
        // An archive that opens but has no entry 290 fails outright and is not read as raw bytes
        // instead.
        if (!entry) {
            *note = path + ": the archive has no entry " + std::to_string(int(ArchiveEntryId::GuiResources));
            return false;
        }
        // The bytes are copied into the caller's vector so the result does not depend on archive,
        // a local that ends with this function.
        bytes->assign(entry, entry + size);
        return true;
    }
    if (!readFileBytes(path, bytes)) {
        *note = path + ": cannot be read";
        return false;
    }
    *note = "not an archive (" + archiveError + "), read as entry bytes";
    return true;
}

int dump(int argc, char** argv) {
    // argv holds the program name, "dump", FILE and DIR: exactly four entries.
    if (argc != 4) {
        std::fprintf(stderr, "usage: corvanel-tool gui dump FILE DIR\n");
        return 2;
    }
    std::vector<uint8_t> bytes;
    std::string note;
    if (!readEntryBytes(argv[2], &bytes, &note)) {
        std::fprintf(stderr, "%s\n", note.c_str());
        return 2;
    }
    GuiDocument doc;
    std::string error;
    if (!readGuiDocument(bytes.data(), bytes.size(), &doc, &error)) {
        if (!note.empty()) std::fprintf(stderr, "%s: %s\n", argv[2], note.c_str());
        std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
        return 1;
    }
    const std::filesystem::path dir = argv[3];
    std::error_code ec;
    // A failure to create the directory is only recorded in ec; it then surfaces as a write
    // failure below.
    std::filesystem::create_directories(dir, ec);
    std::vector<std::pair<std::string, const std::vector<uint8_t>*>> files;
    // A recoloured image is stored as a matrix over an earlier image and has no file of its own,
    // so only embedded images are written out. Each pair points into doc, which lives until the
    // function returns.
    for (const GuiImageDef& image : doc.images)
        if (image.recolourOf < 0) files.emplace_back((dir / image.file).string(), &image.data);
    for (const GuiFontDef& font : doc.fonts) files.emplace_back((dir / font.file).string(), &font.record);
    // A failed write takes back the files this run added (files that were there are only
    // ever replaced whole).
    std::vector<std::string> added;
    for (const auto& [path, bytes] : files) {
        // Existence is tested before the write so that a failure deletes only files this run
        // created. If exists itself fails, it returns false and the path counts as new.
        const bool existed = std::filesystem::exists(path, ec);
        if (writeFileBytes(path, *bytes)) {
            if (!existed) added.push_back(path);
            continue;
        }
        std::fprintf(stderr, "gui dump: %s: cannot be written\n", path.c_str());
        for (const std::string& a : added) std::remove(a.c_str());
        return 1;
    }
    // The source is printed only after every embedded file was written, so it never names a file
    // that is missing from DIR.
    const std::string source = printGuiSource(doc);
    // fflush is checked as well because fputs may only buffer the text, and an output error can
    // first appear on flush.
    if (std::fputs(source.c_str(), stdout) < 0 || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "gui dump: the source cannot be written\n");
        return 1;
    }
    return 0;
}

// argv[1] selects the subcommand. Each handler receives the full argv, so its indexes still count
// from the program name.
int runGui(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "build") == 0) return build(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], "dump") == 0) return dump(argc, argv);
    std::fprintf(stderr, "usage: corvanel-tool gui build|dump ...\n");
    return 2;
}

}  // namespace

// Binds the name "gui" and its usage summary to runGui.
const ToolCommand kGuiCommand = {
    "gui",
    "gui build SOURCE OUT [--search DIR]... | gui dump FILE DIR   (FILE: an archive or entry 290's bytes)",
    runGui};
