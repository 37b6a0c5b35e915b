// corvanel-tool font: renders a TrueType font into the game's font record and its texture PNG.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tools/font_atlas.h"
#include "tools/tool_command.h"

namespace {
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && written;
}

bool writePng(const std::string& path, const std::vector<uint8_t>& rgba) {
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = kFontPageSize;
    image.height = kFontPageSize;
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr) != 0;
}
}  // namespace

namespace {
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
    if (!writeFile(recordPath, encodeFontRecord(atlas))) {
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

const ToolCommand kFontCommand = {"font", "font TTF PIXELS RECORD PNG  render a TrueType font into a font record and its texture", runFontCommand};
