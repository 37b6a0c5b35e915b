// corvanel-tool shapes: the backdrop shape library from its readable source, and its picture.
#include <png.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tools/file_bytes.h"
#include "tools/shape_sheet.h"
#include "tools/shape_source.h"
#include "tools/tool_command.h"

namespace {
// argv[0] is "shapes", so argc 4 means a subcommand and two paths. Exit status 2 is a usage fault
// and 1 a read, parse or write fault.
int runShapes(int argc, char** argv) {
    const bool build = argc == 4 && std::strcmp(argv[1], "build") == 0;
    const bool sheet = argc == 4 && std::strcmp(argv[1], "sheet") == 0;
    if (!build && !sheet) {
        std::fprintf(stderr, "usage: corvanel-tool shapes build SRC OUT | shapes sheet SRC PNG\n");
        return 2;
    }
    std::vector<uint8_t> text;
    if (!readFileBytes(argv[2], &text)) {
        std::fprintf(stderr, "corvanel-tool shapes: cannot read %s\n", argv[2]);
        return 1;
    }
    std::vector<SourceShape> shapes;
    std::string error;
    if (!parseShapeSource(std::string(text.begin(), text.end()), &shapes, &error)) {
        std::fprintf(stderr, "%s: %s\n", argv[2], error.c_str());
        return 1;
    }
    bool written = false;
    if (build) {
        written = writeFileBytes(argv[3], encodeShapeLibrary(shapes));
    } else {
        const ShapeSheet picture = drawShapeSheet(shapes);
        // libpng's simplified API expects a zeroed png_image with its version set before writing.
        png_image image = {};
        image.version = PNG_IMAGE_VERSION;
        image.width = picture.width;
        image.height = picture.height;
        image.format = PNG_FORMAT_RGBA;
        // A row stride of 0 lets libpng take it from the width and RGBA format. The rows are top
        // first, as drawShapeSheet stores them.
        written = png_image_write_to_file(&image, argv[3], 0, picture.rgba.data(), 0, nullptr) != 0;
    }
    if (!written) {
        std::fprintf(stderr, "corvanel-tool shapes: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
}  // namespace

const ToolCommand kShapesCommand = {
    "shapes", "shapes build SRC OUT | sheet SRC PNG  the backdrop shapes: stored library, or their picture",
    runShapes};
