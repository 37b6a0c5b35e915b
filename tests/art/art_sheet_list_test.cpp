// The sheet list: what it describes, and the line it names when it refuses a line.
#include <gtest/gtest.h>

#include "tools/art_sheet_list.h"

TEST(ArtSheetList, ReadsSheetsWithTheirPutsCellsAndRects) {
    std::vector<ArtSheet> sheets;
    std::string error;
    // A sheet line opens a sheet; indented lines after it belong to it, and # begins a comment,
    // also at a line's end. Here cells reads as x, y, w, h, columns and count, and rects expands
    // 248-251 inclusively before the single 7, in order.
    ASSERT_TRUE(parseArtSheetList("# comment\n"
                                  "sheet tiles.png 256 320 image 24\n"
                                  "  put tiles 0 0\n"
                                  "  put tiles 0 0 half shadow=150 blur=1  # the shadows\n"
                                  "  cells 0 0 64 48 4 23 first=1\n"
                                  "  rects 248-251 7\n"
                                  "sheet cursor.png 128 32 entry 266\n",
                                  "list", &sheets, &error))
        << error;
    ASSERT_EQ(sheets.size(), 2u);
    const ArtSheet& t = sheets[0];
    EXPECT_EQ(t.file, "tiles.png");
    EXPECT_EQ(t.role, "image");
    EXPECT_EQ(t.number, 24);
    ASSERT_EQ(t.puts.size(), 2u);
    EXPECT_TRUE(t.puts[1].half);
    EXPECT_EQ(t.puts[1].shadow, 150);
    EXPECT_EQ(t.puts[1].blur, 1);
    ASSERT_EQ(t.cells.size(), 1u);
    EXPECT_EQ(t.cells[0].first, 1);
    EXPECT_EQ(t.cells[0].count, 23);
    EXPECT_EQ(t.rects, (std::vector<int>{248, 249, 250, 251, 7}));
    EXPECT_EQ(sheets[1].role, "entry");
}

// Each text has one bad line, and the error must begin with the list name, that line's number
// counted from 1, and a colon; shadow=300 is refused where 150 is read above.
TEST(ArtSheetList, RefusesABadLineNamingIt) {
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"  put x 0 0\n", "list:1:"},                                  // no sheet yet
        {"sheet a.png 8 8 image 0\nput x 0 0\n", "list:2:"},           // not indented
        {"sheet a.png 0 8 image 0\n", "list:1:"},                     // empty sheet
        {"sheet a.png 8 8 texture 0\n", "list:1:"},                   // unknown role
        {"sheet a.png 8 8 image 0\n  put x 0\n", "list:2:"},          // missing y
        {"sheet a.png 8 8 image 0\n  put x 0 0 shadow=300\n", "list:2:"},
        {"sheet a.png 8 8 image 0\n  cells 0 0 0 8 1 1\n", "list:2:"},  // empty cell
        {"sheet a.png 8 8 image 0\n  rects 9-3\n", "list:2:"},         // backwards range
        {"sheet a.png 8 8 image 0\n  draw x\n", "list:2:"},            // unknown statement
    };
    for (const auto& c : cases) {
        std::vector<ArtSheet> sheets;
        std::string error;
        EXPECT_FALSE(parseArtSheetList(c.text, "list", &sheets, &error)) << c.text;
        // rfind with position 0 only matches at the start, so this checks that the error begins
        // with the expected prefix.
        EXPECT_EQ(error.rfind(c.line, 0), 0u) << c.text << " -> " << error;
    }
}
