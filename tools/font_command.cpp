// corvanel-tool font: renders a TrueType font into the game's font record and its texture PNG.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/file_bytes.h"
#include "tools/font_atlas.h"
#include "tools/tool_command.h"

namespace {
// The page encoded in memory first, so that a failed write leaves no partial file.
bool writePng(const std::string& path, const std::vector<uint8_t>& rgba) {
    // The simplified libpng API needs a zeroed png_image before version and format are set.
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = kFontPageSize;
    image.height = kFontPageSize;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call, with a null buffer, only reports the encoded size. The second call encodes
    // into a buffer of that size, and the resize trims it to the bytes actually written.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr)) return false;
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr)) return false;
    bytes.resize(size);
    return writeFileBytes(path, bytes);
}
}  // namespace

namespace {
// Takes argv as "font TTF PIXELS RECORD PNG". atoi gives 0 for a non-number, which buildFontAtlas
// rejects as a size. The record is written before the PNG, so a failed PNG write leaves the new
// record in place.
int runFontCommand(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: corvanel-tool font TTF PIXELS RECORD PNG\n");
        return 2;
    }
    const std::string ttf = argv[1], recordPath = argv[3], pngPath = argv[4];
    const int pixels = std::atoi(argv[2]);
    FontAtlas atlas;
    std::string error;
    if (!buildFontAtlas(ttf, pixels, gameFontCharacters(), &atlas, &error)) {
        std::fprintf(stderr, "corvanel-tool font: %s\n", error.c_str());
        return 1;
    }
    if (!writeFileBytes(recordPath, encodeFontRecord(atlas))) {
        std::fprintf(stderr, "corvanel-tool font: cannot write %s\n", recordPath.c_str());
        return 1;
    }
    if (!writePng(pngPath, atlas.rgba)) {
        std::fprintf(stderr, "corvanel-tool font: cannot write %s\n", pngPath.c_str());
        return 1;
    }
    return 0;
}
}  // namespace

// Registers the subcommand under the name "font" with runFontCommand as its handler.
const ToolCommand kFontCommand = {"font", "font TTF PIXELS RECORD PNG  render a TrueType font into a font record and its texture", runFontCommand};
