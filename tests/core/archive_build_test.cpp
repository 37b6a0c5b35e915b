// The data build: the manifest in data/ becomes an archive that the game's reader opens,
// with every entry equal to its source and every image decodable.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/archive_cipher.h"
#include "core/archive_directory.h"
#include "core/memory_stream.h"
#include "render/recording/recording_renderer.h"
#include "render/texture.h"
#include "tools/archive_builder.h"

TEST(ArchiveBuild, ManifestEntriesReadBackEqual) {
    // The manifest is read from the source tree, and its sources are resolved against the data
    // build directory.
    const std::string manifest = std::string(CORVANEL_SOURCE_DIR) + "/data/vantrel.manifest";
    std::vector<ManifestEntry> entries;
    std::vector<ArchivePart> parts;
    std::string error;
    ASSERT_TRUE(readManifest(manifest, CORVANEL_DATA_BUILD_DIR, &entries, &error)) << error;
    ASSERT_TRUE(loadManifestParts(entries, &parts, &error)) << error;
    ASSERT_GE(parts.size(), 3u);

    std::vector<unsigned char> archive = buildArchive(parts);
    // Whole 16-byte blocks are required, since deciphering refuses any other length.
    ASSERT_EQ(archive.size() % 16, 0u);
    ASSERT_TRUE(decipherArchive(archive.data(), archive.size()));
    MemoryStream stream(reinterpret_cast<char*>(archive.data()), 0, int(archive.size()));
    ArchiveDirectory directory;
    ASSERT_TRUE(directory.read(&stream));
    RecordingRenderer renderer(640, 480, RendererKind::PixelsOnly);
    for (size_t i = 0; i < parts.size(); ++i) {
        const ArchivePart& p = parts[i];
        // Parts and manifest entries are compared by index, so each part must sit at the same
        // position as its entry.
        ASSERT_EQ(directory.sizeOf(p.id), int(p.bytes.size())) << p.id;
        const unsigned char* stored = archive.data() + directory.offsetOf(p.id);
        EXPECT_TRUE(std::equal(p.bytes.begin(), p.bytes.end(), stored)) << p.id;
        // An entry is treated as an image when it carries an image header or its source is a PNG,
        // and each one must decode to a texture with a nonzero width.
        if (!entries[i].imageHeader.empty() || entries[i].path.ends_with(".png")) {
            Texture* t = directory.loadTexture(p.id);
            ASSERT_NE(t, nullptr) << p.id;
            EXPECT_GT(t->width, 0);
            delete t;
        }
    }
}

TEST(ArchiveBuild, MalformedManifestLinesAreNamed) {
    const std::string path = testing::TempDir() + "bad.manifest";
    // Lines are counted from 1 and include the comment line, so the bad second field on the third
    // line must be reported as ":3:".
    std::ofstream(path) << "# comment\n262 source a.png\n263 elsewhere b.png\n";
    std::vector<ManifestEntry> entries;
    std::string error;
    EXPECT_FALSE(readManifest(path, ".", &entries, &error));
    EXPECT_NE(error.find(":3:"), std::string::npos) << error;
}
