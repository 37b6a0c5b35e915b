// A sample level drawn with the game's own art by the OpenGL renderer on an offscreen context,
// in both drive sides, compared at half size with the stored pictures; and, with flat test
// art whose colours are known, the bridge deck that covers a car.
// CORVANEL_UPDATE_PICTURES=1 writes the pictures afresh into tests/data/board.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../art/colour_vision.h"
#include "board_art_fixture.h"
#include "board_scene.h"
#include "core/archive_cipher.h"
#include "core/archive_directory.h"
#include "core/archive_entry_id.h"
#include "core/crt_random.h"
#include "core/memory_stream.h"
#include "game/data/game_data.h"
#include "game/draw/colour_table.h"
#include "game/draw/object_drawing.h"
#include "game/draw/scenery_catalogue_fill.h"
#include "model/board.h"
#include "model/car_port.h"
#include "render/opengl/gl_api.h"
#include "render/opengl/host/osmesa_context.h"
#include "render/opengl/opengl_renderer.h"
#include "gui/resource_set.h"
#include "render/png_image.h"
#include "render/texture.h"

namespace {
constexpr int kWidth = 640, kHeight = 480;
constexpr int kHalfW = kWidth / 2, kHalfH = kHeight / 2;
constexpr int kChannelTolerance = 12;
constexpr double kMaxDifferingShare = 0.005;

using Picture = std::vector<RgbaPixel>;

// glReadPixels fills rows from the bottom of the target upward, so the loop flips them to make row
// 0 the top, matching the board coordinates the tests index with (tile row r starts at y 48 r).
// Each row is 640 × 4 bytes, a multiple of the pack alignment of 4, so no padding is inserted
// between rows.
Picture readTarget() {
    std::vector<RgbaPixel> bottomUp(size_t(kWidth) * kHeight);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    Picture out(bottomUp.size());
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) out[size_t(y) * kWidth + x] = bottomUp[size_t(kHeight - 1 - y) * kWidth + x];
    return out;
}

// Averages of 2 x 2 pixels: small to store and blind to single-pixel rounding.
Picture halfSize(const Picture& p) {
    // Each output pixel is the truncated mean of its 2 × 2 block, for example 10, 11, 11, 12 gives
    // 44 / 4 = 11. Source alpha is ignored and the output alpha is always 255.
    Picture out(size_t(kHalfW) * kHalfH);
    for (int y = 0; y < kHalfH; ++y)
        for (int x = 0; x < kHalfW; ++x) {
            int sum[3] = {};
            for (int j = 0; j < 2; ++j)
                for (int i = 0; i < 2; ++i) {
                    const RgbaPixel& q = p[size_t(2 * y + j) * kWidth + 2 * x + i];
                    sum[0] += q.r, sum[1] += q.g, sum[2] += q.b;
                }
            out[size_t(y) * kHalfW + x] = {uint8_t(sum[0] / 4), uint8_t(sum[1] / 4), uint8_t(sum[2] / 4), 255};
        }
    return out;
}

// Writes h rows of w RGBA pixels straight from p, top row first, so p must hold at least w × h
// pixels. The result of fclose is returned so that a failed final flush also reports false.
bool writePng(const std::string& path, const Picture& p, int w, int h) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back here; the structs are freed and the file closed before
    // returning false.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < h; ++y) png_write_row(png, reinterpret_cast<png_const_bytep>(&p[size_t(y) * w]));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

// Accepts only a picture of exactly half size; on any other size, or a failed load, out is left
// untouched and false is returned, so the comparison never reads past a shorter picture.
bool readPng(const std::string& path, Picture* out) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    PngImage image;
    const bool ok = image.loadFromFile(f) && image.width == kHalfW && image.height == kHalfH;
    std::fclose(f);
    if (ok) out->assign(image.pixels, image.pixels + size_t(kHalfW) * kHalfH);
    return ok;
}

// CORVANEL_TEST_DATA replaces the root; without it the path is relative to the working directory.
std::string picturePath(const char* name) {
    const char* root = std::getenv("CORVANEL_TEST_DATA");
    return std::string(root ? root : "tests/data") + "/board/" + name;
}

// Each test gets its own offscreen renderer of the full size. TearDown frees what SetUp and the
// tests allocated, and puts the board offsets and drive side back to 0, 0 and 1 so that the next
// test starts from the same globals.
class BoardPictureTest : public ::testing::Test {
protected:
    void SetUp() override {
        gBlendModeState = 0;
        r = std::make_unique<OpenGLRenderer>(kWidth, kHeight, std::make_unique<OsMesaContext>(kWidth, kHeight));
        ASSERT_TRUE(r->createDevice());
        r->makeCurrent();
        allocateBoard();
    }
    void TearDown() override {
        fx.reset();
        freeGameData();
        freeBoard();
        gBoardOffsetX = gBoardOffsetY = 0;
        gDriveOnLeft = 1;
        r->releaseDevice();
    }
    // The art of the built archive into the game's holders: the interface with its images, and
    // the sheets stored as entries of their own.
    bool loadGameArt(BoardArt* art) {
        // Reads the whole archive in 64 KiB chunks and deciphers it in place, then reads the
        // directory from memory. Any failing step returns false, and success also needs both the
        // tile sheet and the shadow texture to have loaded.
        FILE* f = std::fopen(CORVANEL_GAME_ARCHIVE, "rb");
        if (!f) return false;
        std::vector<char> bytes;
        char chunk[65536];
        // fread returns 0 at end of file and on error alike; either one ends the loop.
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, f)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
        std::fclose(f);
        if (!decipherArchive(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size())) return false;
        MemoryStream archive(bytes.data(), 0, int(bytes.size()));
        ArchiveDirectory directory;
        directory.clear();
        if (!directory.read(&archive)) return false;
        gTileShadowTexture = directory.loadTexture(int(ArchiveEntryId::TileShadow));
        gGameTextures[GameTexture::SprayShopSprites] = directory.loadTexture(int(ArchiveEntryId::SprayShopSprites));
        gGameTextures[GameTexture::Cursor] = directory.loadTexture(int(ArchiveEntryId::CursorSprites));
        // The GUI resource set is read from the stream's current position, so the stream must
        // first be moved to that entry's offset.
        archive.seek(directory.offsetOf(int(ArchiveEntryId::GuiResources)));
        gGuiResources = new GuiResourceSet();
        if (!gGuiResources->load(archive)) return false;
        const GuiResourceList<Texture>& images = gGuiResources->images;
        // Sheets are taken from the GUI image list by fixed position: the nine car sheets fill
        // gGameTextures slots 0 to 8 in the order listed, and the first kSceneryImageCount images
        // are the scenery images.
        gTileSheet = images.at(24);
        gGameTextures[GameTexture::CarPortSprites] = images.at(23);
        constexpr int kCarSheetImages[] = {14, 15, 16, 13, 17, 18, 19, 20, 32};
        for (int c = 0; c < 9; ++c) gGameTextures[c] = images.at(kCarSheetImages[c]);
        for (int i = 0; i < kSceneryImageCount; ++i) gSceneryImages[i] = images.at(i);
        // Clears linearFilter on these three sheets; a sheet that failed to load is skipped.
        for (Texture* t : {gTileSheet, gGameTextures[GameTexture::CarPortSprites], gGameTextures[GameTexture::SprayShopSprites]})
            if (t) t->linearFilter = 0;
        if (fillSceneryCatalogue(*gGuiResources) >= 0) return false;
        *art = loadedBoardArt();
        return gTileSheet && gTileShadowTexture;
    }
    // The sample board is always built with gDriveOnLeft at 1 and mirrored for right-hand drive;
    // only then is the drive side set for drawing. The y offset of 5 moves the whole board 5
    // pixels down, and seeding the random source with 1 makes repeated draws give the same
    // picture.
    Picture draw(bool driveOnLeft, const BoardArt& art) {
        gDriveOnLeft = 1;
        BoardScene scene;
        buildSampleBoard(scene);
        if (!driveOnLeft) mirrorBoard(scene);
        gDriveOnLeft = driveOnLeft;
        scene.makeCurrent();
        gBoardOffsetX = 0;
        gBoardOffsetY = 5;
        crtSrand(1);
        r->beginFrame(nullptr, 0xFF000000, kClearColour | kClearDepth);
        r->clearFrame(nullptr, 0xFF000000, kClearColour | kClearDepth);
        r->resetViewport();
        r->resetState(kWidth, kHeight);
        drawBoardFrame(*r, scene, art, nullptr);
        Picture p = readTarget();
        r->endFrame();
        return p;
    }
    // The board as drawn: no offset, so that tile (c, r) is (64 c, 48 r).
    Picture drawScene(BoardScene& scene, const BoardArt& art) {
        scene.makeCurrent();
        gBoardOffsetX = gBoardOffsetY = 0;
        crtSrand(1);
        r->beginFrame(nullptr, 0xFF000000, kClearColour | kClearDepth);
        r->clearFrame(nullptr, 0xFF000000, kClearColour | kClearDepth);
        r->resetViewport();
        r->resetState(kWidth, kHeight);
        drawBoardFrame(*r, scene, art, nullptr);
        Picture p = readTarget();
        r->endFrame();
        return p;
    }
    std::unique_ptr<OpenGLRenderer> r;
    std::unique_ptr<BoardArtFixture> fx;
};

// Car-ports with one order each, on every other tile so that none reaches into another's
// place: by direction (columns), colour 1..7 (rows, two boards), sending or receiving.
struct PortPlace {
    // column and row are tile positions; direction runs 0 to 3 and also selects the dead-end tile;
    // colour indexes gColourTable.
    int column, row, direction, colour;
    bool sends;
};
// Places go on even columns 0 to 6 and even rows 0 to 8, 20 per board. For example, board 2, k 15
// gives slot 55, direction 3, colour 1 + 13 % 7 = 7, receiving; k 16 would be slot 56 and stops
// the loop, so board 2 holds 16 car-ports. Slots below 28 send, and every direction and colour
// pair appears once sending and once receiving.
std::vector<PortPlace> portPlaces(int board) {
    std::vector<PortPlace> places;
    for (int k = 0; k < 20; ++k) {
        const int slot = board * 20 + k;  // 56 car-ports: 4 directions x 7 colours x send or receive
        if (slot >= 56) break;
        places.push_back({2 * (k % 4), 2 * (k / 4), slot % 4, 1 + (slot / 4) % 7, slot < 28});
    }
    return places;
}

// Without orders each car-port gets colour 0, which yields the baseline picture that
// colouredPixels compares against.
void addPorts(Level& level, const std::vector<PortPlace>& places, bool withOrders) {
    static const TileCode kDeadEnd[4] = {13, 14, 15, 12};  // open east, south, west, north
    for (const PortPlace& p : places) {
        auto* port = new CarPort();
        port->kind = ObjectKind::CarPort;
        port->direction = uint8_t(p.direction);
        port->tileX = uint8_t(p.column);
        port->tileY = uint8_t(p.row);
        const int colour = withOrders ? p.colour : 0;
        // One order each, with 4 cars, either to send or to receive.
        if (p.sends) port->sendLength = 1, port->sendColours = ColourSequence(colour), port->carsLeftToSend = 4;
        else port->receiveLength = 1, port->receiveColours = ColourSequence(colour), port->carsToReceive = 4;
        level.addCarPort(port);
        level.tiles[p.row * kBoardColumns + p.column] = kDeadEnd[p.direction];
        // and the road it opens on, where the board has room
        const int roadColumn = p.column + (p.direction == 0) - (p.direction == 2);
        const int roadRow = p.row + (p.direction == 1) - (p.direction == 3);
        if (roadColumn >= 0 && roadColumn < kBoardColumns && roadRow >= 0 && roadRow < kBoardRows)
            level.tiles[roadRow * kBoardColumns + roadColumn] = p.direction % 2 ? kTileStraightNorthSouth : kTileStraightEastWest;
    }
}

// Red is taken from bits 16 to 23, green from 8 to 15 and blue from 0 to 7; alpha is dropped.
Rgb rgbOf(ArgbColour c) { return {double((c >> 16) & 255), double((c >> 8) & 255), double(c & 255)}; }

// The pixels of a car-port's place that show its order's colour: changed from the same
// car-port without orders, and nearer that colour than any other of the colour table.
int colouredPixels(const Picture& with, const Picture& without, const PortPlace& p) {
    int n = 0;
    // Scans the tile's 64 × 48 area plus 9 rows above (clamped at 0) and one row below, 58 rows in
    // all.
    for (int y = std::max(0, 48 * p.row - 9); y < 48 * p.row + 49; ++y)
        for (int x = 64 * p.column; x < 64 * p.column + 64; ++x) {
            const RgbaPixel a = with[size_t(y) * kWidth + x], b = without[size_t(y) * kWidth + x];
            if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
            const Rgb pa{double(a.r), double(a.g), double(a.b)}, pb{double(b.r), double(b.g), double(b.b)};
            // Changes under Lab distance 10 are counted as rendering noise, not as the order's
            // colour.
            if (labDistance(pa, pb) < 10) continue;
            int nearest = 0;
            // Entries 0 to 7 compete, and the strict comparison keeps the lower index on a tie.
            for (int c = 1; c < 8; ++c)
                if (labDistance(pa, rgbOf(gColourTable[c])) < labDistance(pa, rgbOf(gColourTable[nearest]))) nearest = c;
            n += nearest == p.colour;
        }
    return n;
}
}  // namespace

// One case per drive side and board of car-ports, so that they run side by side.
class CarPortPictureTest : public BoardPictureTest, public ::testing::WithParamInterface<std::tuple<bool, int>> {};

// The baseline without orders is drawn once; then 3 phases × 4 timer values give 12 pictures, in
// each of which every car-port must show at least 400 pixels of its colour. The fewest seen
// overall is recorded as a test property.
TEST_P(CarPortPictureTest, CarPortsShowTheirOrdersAtEveryMomentOfTheLightCycle) {
    const auto [left, board] = GetParam();
    BoardArt art;
    ASSERT_TRUE(loadGameArt(&art)) << CORVANEL_GAME_ARCHIVE;
    constexpr int kLeastColoured = 400;
    int least = 1 << 30;
    gDriveOnLeft = left;
    const std::vector<PortPlace> places = portPlaces(board);
    BoardScene bare;
    addPorts(bare.level, places, false);
    const Picture without = drawScene(bare, art);
    BoardScene scene;
    addPorts(scene.level, places, true);
    // Each lamp phase, through the period: the leading lamp fades in, the following one
    // goes out at three quarters.
    for (int phase = 0; phase < 3; ++phase)
        for (int timer : {0, 150, 225, 299}) {
            for (int i = 0; i < scene.level.carPortCount; ++i) {
                CarPort& port = *scene.level.carPorts[i];
                port.lightPhase = uint8_t(phase);
                // The indicator phase runs against the light phase: 2, 1, 0 while the light phase
                // runs 0, 1, 2.
                port.indicatorPhase = uint8_t(2 - phase);
                port.lightTimerMs = timer;
            }
            const Picture with = drawScene(scene, art);
            // One picture per case is written into the art directory, and whether the write
            // succeeded is not checked.
            if (phase == 0 && timer == 150)
                writePng(std::string(CORVANEL_ART_DIR) + "/car-ports-" + (left ? "left-" : "right-") +
                             std::to_string(board) + ".png",
                         with, kWidth, kHeight);
            for (const PortPlace& p : places) {
                const int n = colouredPixels(with, without, p);
                least = std::min(least, n);
                EXPECT_GE(n, kLeastColoured) << (left ? "left" : "right") << " facing " << p.direction
                                             << (p.sends ? " sending " : " receiving ") << p.colour
                                             << ", phase " << phase << " at " << timer << " ms";
            }
        }
    RecordProperty("least_coloured_pixels", least);
    std::printf("fewest pixels showing a car-port's order: %d\n", least);
}
// Bool × Range(0, 3) gives six cases: each drive side with boards 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(BoardPictureTest, CarPortPictureTest, ::testing::Combine(::testing::Bool(), ::testing::Range(0, 3)));

// Each grey socket on a car-port's body shows a chase lamp, whole: in every facing and drive
// side, every socket pixel of the body lies under a lamp lit over it (lit minus unlit, through
// the lamps' phases), and none lies on the edge of the body's picture, where it would be cut.
TEST_F(BoardPictureTest, EverySocketOfACarPortShowsItsChaseLampWhole) {
    BoardArt art;
    ASSERT_TRUE(loadGameArt(&art)) << CORVANEL_GAME_ARCHIVE;
    // The body box is 64 by 58 pixels; socket pixels lie within 4 of grey 0x6E in every channel,
    // and a lamp counts as lit where the channel differences sum to more than 24.
    constexpr int kBodyW = 64, kBodyH = 58, kRow = 3;
    constexpr int kSocketGrey = 0x6E, kSocketTolerance = 4, kLitStep = 24;
    for (bool left : {true, false}) {
        gDriveOnLeft = left;
        BoardScene scene;
        for (int d = 0; d < 4; ++d) {  // sending red and taking green, so that both rows light
            // Each port sends red through addPorts and is then given a receive order for green by
            // hand. This relies on the d-th port added to the fresh scene being carPorts[d].
            addPorts(scene.level, {PortPlace{1 + 2 * d, kRow, d, 1, true}}, true);
            CarPort& port = *scene.level.carPorts[d];
            port.receiveLength = 1, port.receiveColours = ColourSequence(2), port.carsToReceive = 4;
        }
        const auto lampsAt = [&](int phase, int period) {
            for (int i = 0; i < scene.level.carPortCount; ++i) {
                CarPort& port = *scene.level.carPorts[i];
                port.lightPhase = port.indicatorPhase = uint8_t(phase);
                port.lightTimerMs = 0;  // the following lamp of each row fully lit, the leading one dark
                port.lightPeriodMs = period;  // 0: none lit
            }
            return drawScene(scene, art);
        };
        // With period 0 no lamp is lit, which gives the picture the lit phases are compared
        // against.
        const Picture unlit = lampsAt(0, 0);
        std::vector<bool> lit(unlit.size());
        for (int phase = 0; phase < 3; ++phase) {
            const Picture p = lampsAt(phase, 300);
            for (size_t i = 0; i < p.size(); ++i)
                lit[i] = lit[i] || std::abs(p[i].r - unlit[i].r) + std::abs(p[i].g - unlit[i].g) + std::abs(p[i].b - unlit[i].b) > kLitStep;
        }
        for (int d = 0; d < 4; ++d) {
            // The body is drawn kObjectRaise pixels above its tile's top edge.
            const int x0 = 64 * (1 + 2 * d), y0 = 48 * kRow - kObjectRaise;
            int sockets = 0, dark = 0, onEdge = 0;
            for (int y = y0; y < y0 + kBodyH; ++y)
                for (int x = x0; x < x0 + kBodyW; ++x) {
                    const RgbaPixel c = unlit[size_t(y) * kWidth + x];
                    if (std::abs(c.r - kSocketGrey) > kSocketTolerance || std::abs(c.g - kSocketGrey) > kSocketTolerance ||
                        std::abs(c.b - kSocketGrey) > kSocketTolerance)
                        continue;
                    ++sockets;
                    dark += !lit[size_t(y) * kWidth + x];
                    onEdge += x == x0 || y == y0 || x == x0 + kBodyW - 1 || y == y0 + kBodyH - 1;
                }
            const std::string what = std::string(left ? "left" : "right") + ", facing " + std::to_string(d);
            // More than 240 socket pixels, that is over 40 for each of six sockets, must be found.
            EXPECT_GT(sockets, 6 * 40) << what << ": the six sockets are not there";
            EXPECT_EQ(dark, 0) << what << ": " << dark << " of the " << sockets << " socket pixels show no lamp";
            EXPECT_EQ(onEdge, 0) << what << ": " << onEdge << " socket pixels on the body's edge";
        }
    }
}

TEST_F(BoardPictureTest, SampleLevelMatchesItsPictureInBothDriveSides) {
    // With the variable set, the pictures are rewritten and the comparison is skipped.
    const bool update = std::getenv("CORVANEL_UPDATE_PICTURES") != nullptr;
    BoardArt art;
    ASSERT_TRUE(loadGameArt(&art)) << CORVANEL_GAME_ARCHIVE;
    for (bool left : {true, false}) {
        const char* name = left ? "sample_left.png" : "sample_right.png";
        const Picture small = halfSize(draw(left, art));
        if (update) {
            ASSERT_TRUE(writePng(picturePath(name), small, kHalfW, kHalfH)) << picturePath(name);
            continue;
        }
        Picture expected;
        ASSERT_TRUE(readPng(picturePath(name), &expected)) << picturePath(name);
        int differing = 0;
        for (size_t i = 0; i < small.size(); ++i) {
            const RgbaPixel a = small[i], b = expected[i];
            if (std::abs(a.r - b.r) > kChannelTolerance || std::abs(a.g - b.g) > kChannelTolerance ||
                std::abs(a.b - b.b) > kChannelTolerance)
                ++differing;
        }
        const std::string actual = ::testing::TempDir() + name;
        // A failing run leaves its own half-size picture in the temporary directory for
        // inspection.
        if (double(differing) > kMaxDifferingShare * double(small.size())) writePng(actual, small, kHalfW, kHalfH);
        EXPECT_LE(double(differing), kMaxDifferingShare * double(small.size()))
            << name << ": " << differing << " pixels differ; this run's picture is " << actual;
    }
}

TEST_F(BoardPictureTest, BridgeDeckCoversTheCarDrivingUnderIt) {
    // The fixture's flat art makes the deck's colour exact, so the test compares channels for
    // equality.
    fx = std::make_unique<BoardArtFixture>();
    for (bool left : {true, false}) {
        const Picture p = draw(left, fx->art);
        // The mirrored board puts the same point at 512 - 224 = 288.
        const int x = left ? 224 : 512 - 224;
        // The row is board y 215 plus the 5-pixel offset applied in draw.
        const RgbaPixel deck = p[size_t(5 + 215) * kWidth + x];  // board y 215: the deck over the car
        EXPECT_EQ(deck.r, 0x8D) << left;
        EXPECT_EQ(deck.g, 0x6E) << left;
        EXPECT_EQ(deck.b, 0x63) << left;
    }
}
