// corvanel-tool art: packs the renders of data/art/ into the game's sprite sheets, and draws
// the contact sheet that shows them with their cell and rectangle numbers.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/art_contact_sheet.h"
#include "tools/art_pixels.h"
#include "tools/art_sheet_list.h"
#include "tools/file_bytes.h"
#include "tools/gui_document_bytes.h"
#include "tools/tool_command.h"

namespace {
// Implements the art subcommand. pack composites each sheet from the renders named in the sheet
// list and writes it as a PNG. contact reads the same list, the interface document's rectangles
// and images, and the packed sheets, then writes one contact sheet. Errors print with the
// command's prefix and return 1; a wrong argument count prints usage and returns 2.
int fail(const std::string& message) {
    std::fprintf(stderr, "corvanel-tool art: %s\n", message.c_str());
    return 1;
}

int pack(const std::string& listPath, const std::string& renders, const std::string& outDir) {
    std::vector<ArtSheet> sheets;
    std::string error;
    if (!readArtSheetList(listPath, &sheets, &error)) return fail(error);
    for (const ArtSheet& s : sheets) {
        // Each sheet starts fully transparent, and renders are drawn over it in list order, so a
        // later put covers an earlier one.
        ArtPixels sheet(s.width, s.height);
        for (const ArtPut& p : s.puts) {
            ArtPixels render;
            if (!readArtPng(renders + "/" + p.render + ".png", &render, &error)) return fail(error);
            // Halving comes before the shadow so the shadow matches the halved size; a shadow
            // replaces the render, so that put draws only the shadow.
            if (p.half) render = halveArt(render);
            if (p.shadow) render = shadowOfArt(render, p.shadow, p.blur);
            // The bounds are checked on the final size, after both steps.
            if (p.x < 0 || p.y < 0 || p.x + render.width > s.width || p.y + render.height > s.height)
                return fail(s.file + ": " + p.render + " (" + std::to_string(render.width) + " x " +
                            std::to_string(render.height) + " at " + std::to_string(p.x) + ", " +
                            std::to_string(p.y) + ") does not fit the sheet");
            drawArtOver(&sheet, render, p.x, p.y);
        }
        // A failure stops the command, but sheets already written stay on disk.
        if (!writeArtPng(outDir + "/" + s.file, sheet, &error)) return fail(error);
    }
    return 0;
}

int contact(const std::string& listPath, const std::string& guiPath, const std::string& sheetDir,
            const std::string& outPath) {
    std::vector<ArtSheet> sheets;
    std::string error;
    if (!readArtSheetList(listPath, &sheets, &error)) return fail(error);
    std::vector<uint8_t> bytes;
    if (!readFileBytes(guiPath, &bytes)) return fail(guiPath + ": cannot read");
    GuiDocument doc;
    if (!readGuiDocument(bytes.data(), bytes.size(), &doc, &error)) return fail(guiPath + ": " + error);
    std::vector<ArtRect> rects;
    for (const GuiRectDef& r : doc.rects) rects.push_back({r.x, r.y, r.w, r.h});
    // pictures[i] is the packed picture of sheets[i]; both vectors grow together below so the
    // indices stay paired.
    std::vector<ArtPixels> pictures(sheets.size());
    for (size_t i = 0; i < sheets.size(); ++i)
        if (!readArtPng(sheetDir + "/" + sheets[i].file, &pictures[i], &error)) return fail(error);
    // The interface's colour-matrix copies of a sheet (the button looks) are shown beside it.
    const size_t sheetCount = sheets.size();
    for (size_t n = 0; n < doc.images.size(); ++n) {
        const GuiImageDef& image = doc.images[n];
        for (size_t i = 0; i < sheetCount && image.recolourOf >= 0; ++i)
            if (sheets[i].role == "image" && sheets[i].number == image.recolourOf) {
                ArtSheet copy = sheets[i];
                // A copy is labelled with the image's own index n and keeps the source's
                // rectangles but none of its cells.
                copy.number = int(n);
                copy.file = sheets[i].file.substr(0, sheets[i].file.rfind('.')) + " recoloured.png";
                copy.cells.clear();
                sheets.push_back(copy);
                pictures.push_back(recolourArt(pictures[i], image.matrix.data()));
            }
    }
    if (!writeArtPng(outPath, makeContactSheet(sheets, pictures, rects), &error)) return fail(error);
    return 0;
}

int runArt(int argc, char** argv) {
    // argv[1] is the subcommand; pack takes three more words and contact four.
    if (argc == 5 && std::strcmp(argv[1], "pack") == 0) return pack(argv[2], argv[3], argv[4]);
    if (argc == 6 && std::strcmp(argv[1], "contact") == 0) return contact(argv[2], argv[3], argv[4], argv[5]);
    std::fprintf(stderr,
                 "usage: corvanel-tool art pack SHEETS.txt RENDER_DIR OUT_DIR\n"
                 "       corvanel-tool art contact SHEETS.txt GUI.bin SHEET_DIR OUT.png\n");
    return 2;
}
}  // namespace

const ToolCommand kArtCommand = {"art",
                                 "art pack|contact ...      sprite sheets from data/art/ renders; contact sheet",
                                 runArt};
