// The pictures in the built archive: every cell and rectangle the game addresses lies on its
// sheet and shows something, road tiles join where their roads meet, and the car colours stay
// apart for the common colour-vision deficiencies.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "colour_vision.h"
#include "game/gui_names.h"
#include "render/image_header.h"
#include "tools/archive_file.h"
#include "tools/art_pixels.h"
#include "tools/art_sheet_list.h"
#include "tools/gui_document_bytes.h"

namespace {
// The archive's pictures by sheet, and its rectangles, read once.
struct BuiltArt {
    std::vector<ArtSheet> sheets;
    std::map<int, ArtPixels> images;   // GUI image index -> pixels
    std::map<int, ArtPixels> entries;  // archive entry -> pixels
    std::vector<GuiRectDef> rects;
    std::vector<int> recolourOf;  // per GUI image: the image it is a colour-matrix copy of, or -1
    std::vector<uint8_t> laneTable;

    const ArtPixels* picture(const ArtSheet& s) const {
        const auto& from = s.role == "image" ? images : entries;
        const auto it = from.find(s.number);
        return it == from.end() ? nullptr : &it->second;
    }
};

const BuiltArt& builtArt() {
    static const BuiltArt art = [] {
        BuiltArt a;
        std::string error;
        EXPECT_TRUE(readArtSheetList(CORVANEL_SHEET_LIST, &a.sheets, &error)) << error;
        OpenedArchive archive;
        if (!archive.open(CORVANEL_GAME_ARCHIVE, &error)) {
            ADD_FAILURE() << error;
            return a;
        }
        size_t size = 0;
        const uint8_t* gui = archive.entry(290, &size);
        GuiDocument doc;
        if (!gui || !readGuiDocument(gui, size, &doc, &error)) {
            ADD_FAILURE() << "interface: " << error;
            return a;
        }
        a.rects = doc.rects;
        for (const GuiImageDef& image : doc.images) a.recolourOf.push_back(image.recolourOf);
        for (const ArtSheet& s : a.sheets) {
            ArtPixels pixels;
            bool decoded = false;
            if (s.role == "image") {
                if (s.number < int(doc.images.size()) && doc.images[size_t(s.number)].recolourOf < 0) {
                    const std::vector<uint8_t>& data = doc.images[size_t(s.number)].data;
                    decoded = decodeArtPng(data.data(), data.size(), &pixels, &error);
                }
                if (decoded) a.images[s.number] = pixels;
            } else if (const uint8_t* bytes = archive.entry(s.number, &size)) {
                const ImageHeader header = readImageHeader(bytes, size);
                decoded = decodeArtPng(bytes + header.length, size - header.length, &pixels, &error);
                if (decoded) a.entries[s.number] = pixels;
            }
            if (!decoded) ADD_FAILURE() << s.file << ": " << s.role << " " << s.number << " missing or unreadable";
        }
        const uint8_t* lanes = archive.entry(284, &size);
        if (lanes) a.laneTable.assign(lanes, lanes + size);
        return a;
    }();
    return art;
}

// Pixels in the area whose alpha shows (above 1/8).
int coveredPixels(const ArtPixels& p, int x, int y, int w, int h) {
    int n = 0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) n += p.at(i, j)[3] > 32;
    return n;
}

void expectCoveredArea(const ArtPixels& p, int x, int y, int w, int h, const std::string& what) {
    ASSERT_TRUE(w > 0 && h > 0 && x >= 0 && y >= 0 && x + w <= p.width && y + h <= p.height)
        << what << " (" << x << ", " << y << ", " << w << " x " << h << ") lies outside " << p.width << " x "
        << p.height;
    EXPECT_GE(coveredPixels(p, x, y, w, h), std::max(4, w * h / 50)) << what << " is (nearly) empty";
}
}  // namespace

TEST(BuiltArt, EveryAddressedCellAndRectangleLiesOnItsSheetAndShowsSomething) {
    const BuiltArt& art = builtArt();
    ASSERT_FALSE(art.sheets.empty());
    for (const ArtSheet& s : art.sheets) {
        const ArtPixels* p = art.picture(s);
        ASSERT_NE(p, nullptr) << s.file;
        EXPECT_EQ(p->width, s.width) << s.file;
        EXPECT_EQ(p->height, s.height) << s.file;
        for (const ArtCells& c : s.cells)
            for (int k = 0; k < c.count; ++k)
                expectCoveredArea(*p, c.x + (k % c.columns) * c.w, c.y + (k / c.columns) * c.h, c.w, c.h,
                                  s.file + " cell " + std::to_string(c.first + k));
        for (int r : s.rects) {
            ASSERT_LT(r, int(art.rects.size())) << s.file << " names rect " << r;
            const GuiRectDef& d = art.rects[size_t(r)];
            expectCoveredArea(*p, d.x, d.y, d.w, d.h, s.file + " rect " + std::to_string(r));
        }
    }
}

TEST(BuiltArt, EveryRectangleTheCodeAddressesIsOnASheet) {
    struct Need {
        GuiNeed need;
        int number;
        const char* name;
    };
    static const Need kArtNeeds[] = {
#define CORVANEL_ART_NEED(need, name, number) {GuiNeed::need, number, #name},
        CORVANEL_GUI_NAMES_ART(CORVANEL_ART_NEED)
#undef CORVANEL_ART_NEED
    };
    const BuiltArt& art = builtArt();
    for (const Need& n : kArtNeeds) {
        // An image may also be a colour-matrix copy of a sheet.
        int image = n.number;
        if (n.need == GuiNeed::Image && image < int(art.recolourOf.size()) && art.recolourOf[size_t(image)] >= 0)
            image = art.recolourOf[size_t(image)];
        bool found = false;
        for (const ArtSheet& s : art.sheets)
            if (n.need == GuiNeed::Rect ? std::count(s.rects.begin(), s.rects.end(), n.number) > 0
                                        : s.role == "image" && s.number == image)
                found = true;
        EXPECT_TRUE(found) << n.name << " (" << n.number << ") is on no sheet";
    }
}

TEST(BuiltArt, RoadTilesJoinWhereTheirRoadsMeet) {
    const BuiltArt& art = builtArt();
    const auto tiles = art.images.find(GuiName::TileSheetImage);
    ASSERT_NE(tiles, art.images.end());
    ASSERT_GE(art.laneTable.size(), 384u);
    const ArtPixels& sheet = tiles->second;
    // A road crosses an edge where the lane table has lanes in that edge's sub-cells.
    auto lane = [&](int code, int col, int row) { return art.laneTable[size_t(16 * code + 4 * row + col)] != 0; };
    auto hasEast = [&](int c) { return lane(c, 3, 1) || lane(c, 3, 2); };
    auto hasWest = [&](int c) { return lane(c, 0, 1) || lane(c, 0, 2); };
    auto hasNorth = [&](int c) { return lane(c, 1, 0) || lane(c, 2, 0); };
    auto hasSouth = [&](int c) { return lane(c, 1, 3) || lane(c, 2, 3); };
    auto pixel = [&](int code, int x, int y) {
        return sheet.at(64 * ((code - 1) & 3) + x, 48 * ((code - 1) >> 2) + y);
    };
    // Compared as they show: colour weighted by coverage, and the coverage itself; a curve's
    // antialiasing may leave a faint pixel beside a straight edge.
    auto differ = [](const uint8_t* a, const uint8_t* b) {
        constexpr int kTolerance = 24;
        for (int c = 0; c < 3; ++c)
            if (std::abs(int(a[c]) * a[3] - int(b[c]) * b[3]) > kTolerance * 255) return true;
        return std::abs(int(a[3]) - int(b[3])) > kTolerance;
    };
    int pairs = 0;
    for (int a = 1; a <= 23; ++a)
        for (int b = 1; b <= 23; ++b) {
            if (hasEast(a) && hasWest(b)) {
                ++pairs;
                for (int y = 0; y < 48; ++y)
                    if (differ(pixel(a, 63, y), pixel(b, 0, y))) {
                        ADD_FAILURE() << "tile " << a << " east edge meets tile " << b << " badly at y " << y;
                        break;
                    }
            }
            if (hasSouth(a) && hasNorth(b)) {
                ++pairs;
                for (int x = 0; x < 64; ++x)
                    if (differ(pixel(a, x, 47), pixel(b, x, 0))) {
                        ADD_FAILURE() << "tile " << a << " south edge meets tile " << b << " badly at x " << x;
                        break;
                    }
            }
        }
    EXPECT_GT(pairs, 100);
    // With right-hand traffic the tiles are drawn mirrored left to right: a road's north and
    // south edges must then read the same, so that mirrored tiles join as well.
    for (int code = 1; code <= 23; ++code)
        for (int y : {0, 47})
            if (y == 0 ? hasNorth(code) : hasSouth(code))
                for (int x = 0; x < 32; ++x)
                    if (differ(pixel(code, x, y), pixel(code, 63 - x, y))) {
                        ADD_FAILURE() << "tile " << code << " edge row " << y << " is not symmetric at x " << x;
                        break;
                    }
}

TEST(BuiltArt, CarColoursStayApartInEveryVision) {
    const BuiltArt& art = builtArt();
    const int sheets[8] = {GuiName::CarColour0Image, GuiName::CarColour1Image, GuiName::CarColour2Image,
                           GuiName::CarColour3Image, GuiName::CarColour4Image, GuiName::CarColour5Image,
                           GuiName::CarColour6Image, GuiName::CarColour7Image};
    // Dominant colour: the mean of the most common 5-bit colour among opaque pixels.
    Rgb dominant[8];
    for (int c = 0; c < 8; ++c) {
        const auto it = art.images.find(sheets[c]);
        ASSERT_NE(it, art.images.end()) << "colour " << c;
        std::map<int, std::pair<int, Rgb>> buckets;
        for (int y = 0; y < it->second.height; ++y)
            for (int x = 0; x < it->second.width; ++x) {
                const uint8_t* p = it->second.at(x, y);
                if (p[3] < 250) continue;
                auto& [n, sum] = buckets[(p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3)];
                ++n;
                for (int k = 0; k < 3; ++k) sum[size_t(k)] += p[k];
            }
        ASSERT_FALSE(buckets.empty());
        auto best = buckets.begin();
        for (auto b = buckets.begin(); b != buckets.end(); ++b)
            if (b->second.first > best->second.first) best = b;
        for (int k = 0; k < 3; ++k) dominant[c][size_t(k)] = best->second.second[size_t(k)] / best->second.first;
    }
    constexpr double kMinimumDistance = 20.0;  // CIE76: clearly different at a glance
    for (Vision v : {Vision::Normal, Vision::Protanopia, Vision::Deuteranopia})
        for (int a = 0; a < 8; ++a)
            for (int b = a + 1; b < 8; ++b)
                EXPECT_GE(labDistance(simulateVision(dominant[a], v), simulateVision(dominant[b], v)),
                          kMinimumDistance)
                    << "car colours " << a << " and " << b << ", vision " << int(v);
}

TEST(BuiltArt, EachCarPortCellFacesTheWayTheGameReadsItAndShowsItsLampsThroughItsSockets) {
    const BuiltArt& art = builtArt();
    const auto sheet = art.images.find(GuiName::CarPortImage);
    ASSERT_NE(sheet, art.images.end());
    const ArtPixels& p = sheet->second;
    // Cell 64 d: East, South, West, North. The door (the darkest paint) stands where the road
    // leaves, so it lies off the middle of the building (the body's own grey) in the cell's
    // own direction. Both are taken by their bounding boxes.
    const int stepX[4] = {1, 0, -1, 0}, stepY[4] = {0, 1, 0, -1};
    auto near = [](const uint8_t* c, int v, int tolerance) {
        return std::abs(c[0] - v) <= tolerance && std::abs(c[1] - v) <= tolerance && std::abs(c[2] - v) <= tolerance;
    };
    struct Bounds {
        int x0 = 64, y0 = 58, x1 = -1, y1 = -1;
        void add(int x, int y) { x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y); }
        double cx() const { return (x0 + x1) / 2.0; }
        double cy() const { return (y0 + y1) / 2.0; }
    };
    for (int d = 0; d < 4; ++d) {
        Bounds building, door;
        for (int y = 0; y < 58; ++y)
            for (int x = 0; x < 64; ++x) {
                const uint8_t* c = p.at(64 * d + x, y);
                if (c[3] < 250) continue;
                if (near(c, 0x26, 3)) building.add(x, y);
                if (near(c, 0, 15)) door.add(x, y);
            }
        ASSERT_GE(building.x1 - building.x0, 20) << "cell " << d << " has no building";
        ASSERT_GE(door.x1, 0) << "cell " << d << " has no door";
        const double offX = door.cx() - building.cx(), offY = door.cy() - building.cy();
        EXPECT_GT(offX * stepX[d] + offY * stepY[d], 8.0) << "cell " << d << "'s door does not face its road";
        EXPECT_LT(std::abs(offX * stepY[d]) + std::abs(offY * stepX[d]), 3.0) << "cell " << d << "'s door is askew";
    }
    // The body lamps are drawn first, behind the body: where they sit, in either drive side,
    // the cell is clear.
    struct Place {
        int x, y;
    };
    const Place places[4][2] = {{{41, 18}, {40, 36}}, {{38, 36}, {15, 36}}, {{11, 36}, {10, 18}}, {{15, 8}, {38, 8}}};
    const auto tiles = art.images.find(GuiName::TileSheetImage);
    ASSERT_NE(tiles, art.images.end());
    const GuiRectDef& lamp = art.rects[GuiName::BodyLampFirst];
    for (int d = 0; d < 4; ++d)
        for (const Place& at : places[d]) {
            int covered = 0;  // body pixels over the lamp's own
            for (int y = 0; y < lamp.h; ++y)
                for (int x = 0; x < lamp.w; ++x)
                    covered += tiles->second.at(lamp.x + x, lamp.y + y)[3] > 128 && p.at(64 * d + at.x + x, at.y + y)[3] > 32;
            EXPECT_EQ(covered, 0) << "cell " << d << " covers its body lamp at " << at.x << ", " << at.y;
        }
}

TEST(BuiltArt, TheFirstSceneryImageLeavesTheCornerTheGlowPrimerReadsClear) {
    const BuiltArt& art = builtArt();
    const auto sheet = art.images.find(GuiName::SceneryImageFirst);
    ASSERT_NE(sheet, art.images.end());
    // The lamp glows bind this image with a 2 x 2-texel draw before their own; it must draw nothing.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) EXPECT_EQ(sheet->second.at(x, y)[3], 0) << x << ", " << y;
}
