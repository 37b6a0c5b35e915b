// The interface the data build makes for the game: the archive's entry 290 loads into the
// game's resource set with what the code addresses, and its dump compiles back to the
// same bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "core/archive_entry_id.h"
#include "core/memory_stream.h"
#include "game/gui_names.h"
#include "gui/resource_set.h"
#include "render/bitmap_font.h"
#include "render/recording/recording_renderer.h"
#include "tools/archive_file.h"
#include "tools/file_bytes.h"
#include "tools/gui_document_bytes.h"
#include "tools/gui_document_check.h"
#include "tools/gui_requirements.h"
#include "tools/gui_source_parser.h"
#include "tools/gui_source_printer.h"

namespace {
// Opens the archive named by CORVANEL_GAME_ARCHIVE and copies out the GUI resources entry; on
// either failure it records a non-fatal failure and returns an empty vector, so each caller goes
// on and fails at its own checks.
std::vector<uint8_t> interfaceEntry() {
    OpenedArchive archive;
    std::string error;
    if (!archive.open(CORVANEL_GAME_ARCHIVE, &error)) {
        ADD_FAILURE() << error;
        return {};
    }
    size_t size = 0;
    const uint8_t* entry = archive.entry(int(ArchiveEntryId::GuiResources), &size);
    if (!entry) ADD_FAILURE() << "no interface entry";
    // Copying makes the returned bytes independent of the archive object, which ends with this
    // function.
    return entry ? std::vector<uint8_t>(entry, entry + size) : std::vector<uint8_t>{};
}
}  // namespace

TEST(GameInterfaceData, LoadsWithEveryFontOnItsPage) {
    const std::vector<uint8_t> bytes = interfaceEntry();
    RecordingRenderer renderer(640, 480, RendererKind::PixelsOnly);
    std::vector<char> data(bytes.begin(), bytes.end());
    MemoryStream stream(data.data(), 0, int(data.size()));
    GuiResourceSet set;
    ASSERT_TRUE(set.load(stream));
    // The loader must consume the entry exactly: a position short of the size would mean bytes the
    // game never reads.
    EXPECT_EQ(stream.position, int(data.size()));
    // The three fonts the game code names each need a first texture and a glyph for 'A'.
    for (int font : {GuiName::HeadingFont, GuiName::PanelFont, GuiName::NameFont}) {
        const BitmapFont* f = set.fonts.at(font);
        ASSERT_NE(f, nullptr) << font;
        ASSERT_FALSE(f->textures.empty());
        EXPECT_NE(f->textures[0], nullptr) << font;
        EXPECT_NE(f->glyphFor('A'), nullptr) << font;
    }
}

TEST(GameInterfaceData, DumpCompilesBackToTheSameBytes) {
    const std::vector<uint8_t> bytes = interfaceEntry();
    GuiDocument doc;
    std::string error;
    ASSERT_TRUE(readGuiDocument(bytes.data(), bytes.size(), &doc, &error)) << error;
    std::vector<std::string> errors;
    // Beyond the format's own rules, the document must also hold what kGuiRequirements lists.
    EXPECT_TRUE(checkGuiRequirements(doc, kGuiRequirements, std::size(kGuiRequirements), &errors));

    const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "game_interface_dump";
    std::filesystem::create_directories(dir);
    for (const GuiImageDef& image : doc.images) {
        // Only images with data of their own are written out; a recoloured image has recolourOf at
        // 0 or above and no file.
        if (image.recolourOf < 0) {
            ASSERT_TRUE(writeFileBytes((dir / image.file).string(), image.data));
        }
    }
    for (const GuiFontDef& font : doc.fonts) ASSERT_TRUE(writeFileBytes((dir / font.file).string(), font.record));

    GuiDocument again;
    // The printed source is parsed as if it were dump.gui in the directory the image and font
    // files were just written to.
    const bool parsed = parseGuiSourceText(printGuiSource(doc), (dir / "dump.gui").string(), {}, &again, &errors);
    for (const std::string& e : errors) ADD_FAILURE() << e;
    ASSERT_TRUE(parsed);
    // The round trip must reproduce the archive entry byte for byte.
    EXPECT_TRUE(writeGuiDocument(again) == bytes);
}
