// The list of sprite sheets (data/art/sheets.txt): how each sheet is put together from the
// renders of the SVG drawings, and which cells and interface rectangles the game cuts from it.
#pragma once

#include <string>
#include <vector>

// A render placed on a sheet: the PNG that rsvg-convert made of data/art/RENDER.svg.
struct ArtPut {
    std::string render;
    int x = 0, y = 0;
    bool half = false;   // scaled down 2:1 (box filter) before it is placed
    int shadow = 0;      // 0: as drawn; else every covered pixel becomes black at this alpha (1..255)
    int blur = 0;        // box-blur radius of a shadow, in pixels of the sheet
};

// A grid of cells the game addresses: count cells of w x h from (x, y), columns per row.
struct ArtCells {
    int x = 0, y = 0, w = 0, h = 0, columns = 1, count = 0;
    int first = 0;  // the number the first cell is known by (a tile code, a heading, a frame)
};

struct ArtSheet {
    std::string file;        // written to the output folder
    int width = 0, height = 0;
    std::string role;        // "image N" (interface image) or "entry N" (archive entry)
    int number = -1;         // N of the role
    std::vector<ArtPut> puts;
    std::vector<ArtCells> cells;
    std::vector<int> rects;  // interface rectangles that lie on this sheet
};

// Parses the list; false with "file:line: message" in error.
bool parseArtSheetList(const std::string& text, const std::string& fileName, std::vector<ArtSheet>* sheets,
                       std::string* error);
bool readArtSheetList(const std::string& path, std::vector<ArtSheet>* sheets, std::string* error);
