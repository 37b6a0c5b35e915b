// The board's drawing passes against the recording renderer: the catalogue and toolbar, the
// theme mask, mirroring by drive side, lamp glows, car-port and spray-shop signals, cars,
// hint icons, the cursor, the selection frame and the sparkles.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <vector>

#include "board_art_fixture.h"
#include "core/crt_random.h"
#include "core/memory_stream.h"
#include "game/draw/board_resources.h"
#include "game/draw/colour_table.h"
#include "game/draw/level_drawing.h"
#include "game/draw/object_drawing.h"
#include "game/draw/play_drawing.h"
#include "game/draw/scenery_catalogue_fill.h"
#include "game/gui_names.h"
#include "game/effects/particle_system.h"
#include "game/effects/shape_library.h"
#include "gui/cursor_source.h"
#include "gui/gui_element.h"
#include "model/board.h"
#include "model/car.h"
#include "model/game_mode.h"
#include "model/level.h"
#include "model/scenery_catalogue.h"
#include "render/recording/recording_renderer.h"
#include "render/texture.h"

namespace {
// Sets gDriveOnLeft for one scope and puts the earlier value back when the scope ends. The value
// is restored even when a failed assertion leaves the loop early.
struct DriveSide {
    explicit DriveSide(bool left) : saved(gDriveOnLeft) { gDriveOnLeft = left; }
    ~DriveSide() { gDriveOnLeft = saved; }
    uint8_t saved;
};

// Keeps, in recorded order, the calls that use texture t and whose op starts with "drawSprite".
// rfind at position 0 is a prefix test.
std::vector<RecordedCall> spritesOf(const RecordingRenderer& r, const Texture* t) {
    std::vector<RecordedCall> out;
    for (const RecordedCall& c : r.calls())
        if (c.texture == t && c.op.rfind("drawSprite", 0) == 0) out.push_back(c);
    return out;
}

// The game's particle pool, as the game makes it, with no sheet to draw from.
ParticleSystem sparklePool() { return ParticleSystem(128, nullptr, gColourTable, 128, 256, 32, 32, 0, 28, 4); }
// The tint is the low 16 bits of rowAndTint.
int tintOf(const Particle& p) { return p.rowAndTint & 0xFFFF; }

CarPort* carPortAt(int col, int row, int direction) {
    CarPort* p = new CarPort();
    p->kind = ObjectKind::CarPort;
    p->direction = uint8_t(direction);
    p->tileX = uint8_t(col);
    p->tileY = uint8_t(row);
    return p;
}

// Each test gets a fresh fixture, so the board art and the scenery catalogue are built anew each
// time. Seeding the random numbers with 1 makes the sparkle counts repeat from run to run.
class BoardDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        allocateBoard();
        crtSrand(1);
    }
    // Tests point grid cells at their own local cars, and these pointers are dropped before the
    // board is freed. gTimedMode is reset so that the car test's timed mode does not carry over.
    void TearDown() override {
        releaseAllCarsFromGrid();
        freeBoard();
        gTimedMode = false;
    }
    void releaseAllCarsFromGrid() {
        for (int i = 0; i < kLaneCellCount; ++i) gCarGrid[i] = nullptr;
    }
    BoardArtFixture fx;
    RecordingRenderer r;
};
}  // namespace

TEST_F(BoardDrawingTest, CatalogueAndToolbarComeFromTheGuiData) {
    struct Row {
        int type, rect, image;
        bool flip, upper;
    };
    // Each row gives a type's rectangle number, image, and its flip and layer flags as the
    // catalogue should hold them.
    const Row rows[] = {{0, 89, 3, false, true},  {2, 44, 1, false, true},    {7, 11, 0, true, true},
                        {17, 17, 0, true, true},   {33, 59, 2, true, true},    {51, 84, 3, true, true},
                        {52, 1, 0, false, false},  {99, 91, 3, false, false},  {118, 131, 5, true, true},
                        {124, 110, 4, false, false}, {126, 133, 5, true, true}};
    for (const Row& row : rows) {
        EXPECT_EQ(sceneryTypeRect(row.type), row.rect) << row.type;
        const SceneryType& t = gSceneryTypes[row.type];
        const Rect& source = fx.gui.rects[row.rect];
        EXPECT_EQ(t.x, source.x) << row.type;
        EXPECT_EQ(t.h, source.h) << row.type;
        EXPECT_EQ(t.image, row.image) << row.type;
        EXPECT_EQ(bool(t.flipAllowed), row.flip) << row.type;
        EXPECT_EQ(bool(t.upperLayer), row.upper) << row.type;
    }

    GuiElement host(Rect{0, 0, 420, 40});
    GuiElement arrowTemplate(Rect{0, 0, 24, 24});
    std::string error;
    // initBoardResources reports the first thing missing, in this order: element 10, then element
    // 14, then rectangle 60. Each one is supplied in turn until it succeeds.
    EXPECT_FALSE(initBoardResources(fx.gui, nullptr, &error));
    EXPECT_EQ(error, "missing GUI element 10");
    fx.gui.elements[10] = &arrowTemplate;
    EXPECT_FALSE(initBoardResources(fx.gui, nullptr, &error));
    EXPECT_EQ(error, "missing GUI element 14");
    fx.gui.elements[14] = &host;
    const Rect saved = fx.gui.rects[60];
    fx.gui.rects.erase(60);
    EXPECT_FALSE(initBoardResources(fx.gui, nullptr, &error));
    EXPECT_EQ(error, "missing GUI rectangle 60");
    EXPECT_EQ(host.firstChild, nullptr);  // nothing attached by a failed start
    fx.gui.rects[60] = saved;

    // The path of the real shape library comes from the build. The whole file is read into memory
    // for MemoryStream.
    std::ifstream file(CORVANEL_SHAPE_LIBRARY, std::ios::binary);
    std::vector<char> bytes{std::istreambuf_iterator<char>(file), {}};
    MemoryStream in(bytes.data(), 0, int(bytes.size()));
    ShapeLibrary* shapes = readShapeLibrary(in);
    ASSERT_NE(shapes, nullptr) << CORVANEL_SHAPE_LIBRARY;
    ASSERT_TRUE(initBoardResources(fx.gui, shapes, &error));
    for (int i = 0; i < kLevelThemeCount; ++i) {
        EXPECT_NE(gLevelBackdrops[i], nullptr);
        // Theme i goes with mask bit 1 << i. A mask with two bits set, such as 0x03, has no
        // backdrop.
        EXPECT_EQ(levelBackdropOfTheme(1 << i), gLevelBackdrops[i]);
    }
    EXPECT_EQ(levelBackdropOfTheme(0x03), nullptr);
    freeLevelBackdrops();
    freeShapeLibrary(shapes);  // the backdrops hold their own references
    EXPECT_EQ(gLevelBackdrops[0], nullptr);
    int k = 0;
    // The toolbar slots are the host's children in order, with slot k at x 4 + 25k and y 6: slot 3
    // is at x 79.
    for (GuiElement* slot = host.firstChild; slot; slot = slot->nextSibling, ++k) {
        ASSERT_LT(k, kArrowToolbarSlots);
        EXPECT_EQ(gArrowToolbar[k], slot);
        EXPECT_EQ(slot->rect.x, 4 + 25 * k);
        EXPECT_EQ(slot->rect.y, 6);
    }
    EXPECT_EQ(k, kArrowToolbarSlots);
    for (int i = 0; i < kArrowToolbarSlots; ++i) gArrowToolbar[i] = nullptr;  // the host deletes them
}

TEST(LevelThemes, MaskIsTheUnionOfTheDecorationsThemes) {
    struct Case {
        std::vector<int> types;
        int mask;
    };
    // The mask is the OR of each decoration's theme bits, and a level with no decorations gives
    // 0x01. Some types, such as 0, 3, 6, 102 and 126, give only 0x01.
    const Case cases[] = {{{}, 0x01},          {{0, 3, 6}, 0x01},    {{7}, 0x04},        {{17, 29}, 0x06},
                          {{30, 90, 99}, 0x38}, {{102, 126}, 0x01},  {{2, 124, 16}, 0x30}};
    for (const Case& c : cases) {
        Level level;
        for (int t : c.types) level.addSceneryPoint(t, 100, 100);
        EXPECT_EQ(level.backdropThemes(), c.mask);
    }
    Level emptied;
    emptied.addSceneryPoint(43, 100, 100);
    // Removing the only point brings the mask back to the empty level's 0x01.
    emptied.removeSceneryPoint(43, 100, 100);
    EXPECT_EQ(emptied.backdropThemes(), 0x01);
}

TEST_F(BoardDrawingTest, RightDriveMirrorsTilesAndShadowsButKeepsTheirCodes) {
    Level level;
    level.tiles[2 * kBoardColumns + 1] = 7;  // column 1, row 2: cell column 2, row 1
    gBoardOffsetX = 30;
    gBoardOffsetY = 20;
    for (bool left : {true, false}) {
        DriveSide side(left);
        r.clearCalls();
        // The tile at (64, 96) comes from column 1 times 64 and row 2 times 48. Its shadow is the
        // same size, 16 px lower and to the right. The shadow's 30 x 22 source is stretched to 64
        // x 48 and drawn with a half-alpha white tint.
        drawLevelBoard(r, level, fx.art, nullptr);
        const auto shadows = spritesOf(r, fx.art.tileShadow);
        const auto tiles = spritesOf(r, fx.art.tileSheet);
        ASSERT_EQ(shadows.size(), 1u);
        ASSERT_EQ(tiles.size(), 1u);
        // With cars on the right, u1 and u2 are swapped. The tile and its shadow are mirrored in
        // place while the same cell of the sheet, and so the same code, is used.
        const std::vector<float> shadowUv = left ? std::vector<float>{65, 25, 95, 47} : std::vector<float>{95, 25, 65, 47};
        const std::vector<float> tileUv = left ? std::vector<float>{128, 48, 192, 96} : std::vector<float>{192, 48, 128, 96};
        EXPECT_EQ(std::vector<float>(shadows[0].args.begin(), shadows[0].args.begin() + 4),
                  (std::vector<float>{80, 112, 144, 160}));
        EXPECT_EQ(std::vector<float>(shadows[0].args.begin() + 4, shadows[0].args.end()), shadowUv);
        EXPECT_EQ(shadows[0].colours[0], 0x80FFFFFFu);
        EXPECT_EQ(std::vector<float>(tiles[0].args.begin(), tiles[0].args.begin() + 4),
                  (std::vector<float>{64, 96, 128, 144}));
        EXPECT_EQ(std::vector<float>(tiles[0].args.begin() + 4, tiles[0].args.end()), tileUv);
        EXPECT_EQ(tiles[0].translation.x, 30);
        EXPECT_EQ(tiles[0].depth, 1000);
        EXPECT_EQ(r.translation.x, 0);  // translated back
    }
    // The board offsets are globals, so they are reset for later tests.
    gBoardOffsetX = gBoardOffsetY = 0;
}

TEST_F(BoardDrawingTest, ThumbnailScalesTilesAndObjectsAndMirrorsEachTileWithinItsOwnCell) {
    Level level;
    level.tiles[1 * kBoardColumns + 2] = 2;  // cell column 1, row 0
    level.addCarPort(carPortAt(5, 3, Direction::North));
    level.offsetX = 40;
    level.offsetY = 20;
    struct Case {
        bool left;
        RendererKind kind;
        float u1, u2;
    };
    for (const Case c : {Case{true, RendererKind::OpenGL, 64, 128}, {false, RendererKind::OpenGL, 128, 64},
                         {false, RendererKind::Direct3D, 128, 64}}) {
        DriveSide side(c.left);
        RecordingRenderer rec(640, 480, c.kind);
        // The quarter-size tiles are 16 x 12. The road's x is 100 plus 40 / 4 for the level offset
        // plus 2 * 16. Its y is 50 plus 20 / 4 plus 1 * 12. Code 2 is the cell from u 64 to 128.
        drawLevelThumbnail(rec, level, fx.art, 100, 50, 16, 12);  // a quarter of the size
        const auto tiles = spritesOf(rec, fx.art.tileSheet);
        ASSERT_EQ(tiles.size(), 2u);  // the road, then the car-port's dead end
        // Under right drive the u values swap within that tile's own cell, from 64..128 to
        // 128..64, for both renderer kinds.
        EXPECT_EQ(tiles[0].args, (std::vector<float>{100 + 10 + 32, 50 + 5 + 12, 100 + 10 + 48, 50 + 5 + 24, c.u1, 0,
                                                     c.u2, 48}));
        const auto ports = spritesOf(rec, fx.art.gameTextures[GameTexture::CarPortSprites]);
        ASSERT_EQ(ports.size(), 1u);
        EXPECT_EQ(ports[0].args[0], 110 + 80);
        EXPECT_EQ(ports[0].args[1], 55 + 33);  // (48 x 3 - 9) / 4, truncated
        EXPECT_EQ(ports[0].args[2] - ports[0].args[0], 16);
        EXPECT_EQ(ports[0].args[3] - ports[0].args[1], 14);
        EXPECT_EQ(fx.art.tileSheet->linearFilter, 0);  // smoothing only while drawing small
    }
}

TEST_F(BoardDrawingTest, LampGlowsStandAtTheLampsPostInBothFacings) {
    struct Case {
        int type, x, y;
        float centreX, centreY;
    };
    const Case cases[] = {{51, 100, 200, 100, 192}, {51, -100, 200, 100, 192}, {17, 100, 200, 96, 162},
                          {17, -100, 200, 104, 162}, {42, -60, 100, 68, 58},    {118, 80, 90, 64, 66}};
    Texture* glow = fx.gui.images[GuiName::GlowImage];
    for (const Case& c : cases) {
        Level level;
        level.addSceneryPoint(c.type, c.x, c.y);
        SceneryFrameLists lists;
        // Drawing the scenery fills the lists the glow pass reads. The calls are then cleared so
        // that only the glow pass is counted.
        drawLevelScenery(r, level, fx.art, lists);
        r.clearCalls();
        drawLevelLampGlows(r, fx.art, lists, 0.0f);
        const auto glows = spritesOf(r, glow);
        ASSERT_EQ(glows.size(), 1u) << c.type;
        // A negative x places the same spot in the mirrored facing. For type 17 the glow sits 4 px
        // left of the post in one facing (96) and 4 px right in the other (104). Type 51's glow is
        // centred on the post either way.
        EXPECT_EQ((glows[0].args[0] + glows[0].args[2]) / 2, c.centreX) << c.type << " at " << c.x;
        EXPECT_EQ((glows[0].args[1] + glows[0].args[3]) / 2, c.centreY) << c.type;
        EXPECT_EQ(glows[0].depth, 640 - c.y);
        EXPECT_EQ(glow->hasAlpha, 1);  // additive only while the glows draw
    }
}

TEST_F(BoardDrawingTest, OverheadPieceWritesDepthNearerThanTheCarsBelowIt) {
    Level level;
    level.addSceneryPoint(61, 200, 150);  // a bridge deck whose bottom edge is at y 150
    Car car;
    car.heading = kHeadingEast;
    car.position = {200, 240};  // board y 180 - 7: lower on the screen than the bridge
    car.colour = CarColour::Red;
    car.heldCell = 100;
    gCarGrid[100] = &car;
    SceneryFrameLists lists;
    CountdownCars countdowns;
    // Ground scenery is drawn with depth writes off, and upper scenery and cars with them on.
    // Deferred quads are replayed only at the flush, so the order of calls differs from the order
    // of drawing, and depth alone must decide what shows.
    r.deferQuads = true;
    r.setDepthWrite(false);
    drawLevelScenery(r, level, fx.art, lists);
    r.setDepthWrite(true);
    drawLevelUpperScenery(r, fx.art, lists);
    drawCars(r, fx.art, countdowns);
    r.deferQuads = false;
    r.flushDeferredQuads();
    const auto& calls = r.calls();
    auto bridge = std::find_if(calls.begin(), calls.end(),
                               [&](const RecordedCall& c) { return c.texture == fx.art.sceneryImages[0]; });
    ASSERT_NE(bridge, calls.end());
    // The deck's recorded depth is 64. The car's bottom edge is lower on the screen than the
    // deck's, so its depth is farther away, and the depth test still draws the deck over it.
    EXPECT_EQ(bridge->depth, 64);
    auto lastWrite = std::find_if(std::make_reverse_iterator(bridge), calls.rend(),
                                  [](const RecordedCall& c) { return c.op == "setDepthWrite"; });
    ASSERT_NE(lastWrite, calls.rend());
    EXPECT_EQ(lastWrite->args[0], 1.0f);  // the deck writes its depth
    const auto cars = spritesOf(r, fx.art.gameTextures[CarColour::Red]);
    ASSERT_EQ(cars.size(), 1u);
    EXPECT_GT(cars[0].depth, 64);  // farther: the depth test keeps the deck on top
    EXPECT_GT(cars[0].args[3], 150);
}

TEST_F(BoardDrawingTest, CarPortSignalsFollowItsLoadAndTimers) {
    CarPort port;
    port.direction = Direction::East;
    port.tileX = 2;
    port.tileY = 3;
    port.sendLength = 1;
    port.sendColours = CarColour::Blue;
    port.receiveLength = 1;
    port.receiveColours = CarColour::Red;
    port.carsToReceive = 4;
    port.carsLeftToSend = 0;
    Texture* glows = fx.gui.images[GuiName::GlowImage];
    Texture* indicator = fx.gui.images[GuiName::ParticleImage];
    Texture* overlay = fx.gui.images[GuiName::BoardOverlayImage];

    // Nothing left to send: a grey send lamp on the body and only receive chase lamps.
    drawCarPortBody(r, port, fx.art, 128, 135, kOwnLayersDepth);
    const auto lamps = spritesOf(r, fx.art.tileSheet);
    ASSERT_EQ(lamps.size(), 2u);
    EXPECT_EQ(lamps[0].args[0], 128 + 41);  // the send lamp's place when cars keep left
    EXPECT_EQ(lamps[0].colours[0], colourWithAlpha(CarColour::Grey, 255));
    r.clearCalls();
    port.lightTimerMs = 100;
    // The glows take the receive colour's RGB from gColourTable, and their alpha is not checked.
    drawCarPortSignals(r, port, fx.art);
    for (const RecordedCall& c : spritesOf(r, glows))
        EXPECT_EQ(c.colours[0] & 0xFFFFFF, (gColourTable[CarColour::Red] & 0xFFFFFF));
    EXPECT_EQ(spritesOf(r, glows).size(), 2u);  // the leading and the following lamp

    struct Request {
        int ms;
        bool shown;
    };
    // The indicator shows for 1000 to 1499 ms and for 1 to 499 ms. It is hidden at 1500 and above,
    // from 500 to 999, and at 0, so it blinks in half seconds as the request counts down.
    for (const Request q : {Request{1800, false}, {1500, false}, {1499, true}, {1000, true}, {999, false},
                            {500, false}, {499, true}, {1, true}, {0, false}}) {
        port.receiveRequestMs = q.ms;
        r.clearCalls();
        drawCarPortSignals(r, port, fx.art);
        EXPECT_EQ(spritesOf(r, indicator).size(), q.shown ? 1u : 0u) << q.ms;
    }

    port.receiveRequestMs = 0;
    port.receiveColours = CarColour::Emergency;
    struct Frame {
        int timerMs, frame;
    };
    // The sign's frame steps every 80 ms: 75 ms still gives frame 0, and 240 ms gives frame 3, at
    // u 96.
    for (const Frame f : {Frame{0, 0}, {75, 0}, {80, 1}, {160, 2}, {240, 3}, {300, 3}}) {
        port.lightTimerMs = f.timerMs;
        r.clearCalls();
        drawCarPortSignals(r, port, fx.art);
        const auto sign = spritesOf(r, overlay);
        ASSERT_EQ(sign.size(), 1u);
        EXPECT_EQ(sign[0].args[4], 32 * f.frame) << f.timerMs;
        EXPECT_EQ(sign[0].args[7], 255);
    }
}

TEST_F(BoardDrawingTest, SprayShopSignsShowOnlyTheSidesInUse) {
    SprayShop shop;
    shop.direction = Direction::North;  // on an east-west road
    shop.tileX = 1;
    shop.tileY = 1;
    shop.sides[0].fromColour = CarColour::Red;
    shop.sides[0].toColour = CarColour::Blue;
    shop.animationTimerMs = 250;  // halfway through the cross-fade
    Texture* signs = fx.gui.images[GuiName::GlowImage];
    // Only side 0 is in use, so two signs are drawn. Their alphas, 127 and 128, split the
    // cross-fade between the two colours halfway through.
    drawSprayShopOverlayAtTile(r, shop, fx.art);
    auto drawn = spritesOf(r, signs);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].args[0], 64 - 10 + 18);
    EXPECT_EQ(drawn[0].colours[0] >> 24, 127u);
    EXPECT_EQ(drawn[1].colours[0] >> 24, 128u);
    EXPECT_EQ(drawn[0].depth, 640 - 39 - 80 - 1);
    // With spraying under way, both signs flash at full alpha instead of fading.
    shop.sprayTimerMs[0] = 125;  // spraying: both flash together
    r.clearCalls();
    drawSprayShopOverlay(r, shop, fx.art, 64, 39, kPanelDepth + 500);
    drawn = spritesOf(r, signs);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].colours[0] >> 24, 255u);
    EXPECT_EQ(drawn[1].colours[0] >> 24, 255u);
}

TEST_F(BoardDrawingTest, CarsAreDrawnOnceWithTheOffsetsOfTheDriveSide) {
    Car straddling, bonus, emergency;
    straddling.heading = kHeadingEast;
    straddling.position = {100, 200};
    straddling.colour = CarColour::Green;
    straddling.motionPhase = 12;  // frame 3: half size 18 x 14
    straddling.heldCell = 401;
    // This car holds two grid cells, yet it must be drawn only once.
    gCarGrid[400] = gCarGrid[401] = &straddling;
    bonus.heading = kHeadingSouth;
    bonus.position = {300, 100};
    bonus.colour = CarColour::Blue;
    bonus.bonus = 1;
    bonus.heldCell = 10;
    gCarGrid[10] = &bonus;
    emergency.heading = kHeadingNorth;
    emergency.position = {40, 40};
    emergency.colour = CarColour::Emergency;
    emergency.countdownMs = 5000;
    emergency.heldCell = 20;
    gCarGrid[20] = &emergency;
    for (bool left : {true, false}) {
        DriveSide side(left);
        r.clearCalls();
        CountdownCars countdowns;
        drawCars(r, fx.art, countdowns);
        const auto green = spritesOf(r, fx.art.gameTextures[CarColour::Green]);
        ASSERT_EQ(green.size(), 1u);
        // Position y 200 becomes 150 on the board, as 240 became 180 in the overhead test. The
        // drive side then lifts the car by 7 on the left and by 3 on the right. With Y = 143 the
        // sprite's top is 129 and its depth is 640 - 155 = 485.
        const float Y = 150 + (left ? -7 : -3);
        EXPECT_EQ(green[0].args, (std::vector<float>{100 - 18, Y - 14, 100 + 18, Y + 14, 64, 0, 96, 32}));
        EXPECT_EQ(green[0].depth, 640 - (Y - 14 + 26));
        const auto bonusLayers = spritesOf(r, fx.gui.images[GuiName::BonusCarImage]);
        ASSERT_EQ(bonusLayers.size(), 2u);
        EXPECT_EQ(bonusLayers[0].args[5], 32);  // the plain row first
        EXPECT_EQ(bonusLayers[1].args[5], 0);
        // The tinted body row uses the colour 11 places after the car's own colour in
        // gColourTable.
        EXPECT_EQ(bonusLayers[1].colours[0], gColourTable[CarColour::Blue + 11]);
        ASSERT_EQ(countdowns.count, 1);
        EXPECT_EQ(countdowns.cars[0], &emergency);
    }
    // Through the queue the bonus car's rim still comes out under its body.
    r.clearCalls();
    r.deferQuads = true;
    CountdownCars queued;
    drawCars(r, fx.art, queued);
    r.deferQuads = false;
    r.flushDeferredQuads();
    const auto replayed = spritesOf(r, fx.gui.images[GuiName::BonusCarImage]);
    ASSERT_EQ(replayed.size(), 2u);
    EXPECT_EQ(replayed[0].args[5], 32);
    EXPECT_EQ(replayed[1].args[5], 0);

    // Timed mode: once no emergency car runs and none waits, the emergency requests end.
    CarPort receiver;
    receiver.receiveLength = 1;
    receiver.receiveColours = CarColour::Emergency;
    CarPort* ports[] = {&receiver};
    // gCarPorts points at a local array here, so it is cleared at the end of the test.
    gCarPorts = ports;
    gCarPortCount = 1;
    gTimedMode = true;
    CountdownCars countdowns;
    drawCars(r, fx.art, countdowns);
    EXPECT_EQ(receiver.receiveColours, unsigned(CarColour::Emergency));  // one still runs
    emergency.countdownMs = 0;
    drawCars(r, fx.art, countdowns);
    EXPECT_EQ(receiver.receiveColours, 0u);
    EXPECT_EQ(receiver.receiveLength, 0);
    gCarPorts = nullptr;
    gCarPortCount = 0;
}

TEST_F(BoardDrawingTest, HintIconsPulseAroundTheCentreOfTheirTile) {
    Level level;
    level.tiles[3 * kBoardColumns + 2] = kTileCrossroads;
    ArrowPiece* arrow = new ArrowPiece();
    arrow->direction = Direction::West;
    arrow->colourSet = 3;
    level.arrows[level.arrowCount++] = arrow;
    // revealedHints = 1 makes this first hint visible.
    ASSERT_TRUE(level.addHint(arrow, 5, 2, 3));
    level.revealedHints = 1;
    struct Pulse {
        int timerMs, size;
    };
    Texture* icons = fx.gui.images[GuiName::ArrowImage];
    // The points checked fit a 1000 ms cycle: 24 px at 0 and 1000, 36 at 250, 48 at 500, and 2750,
    // which behaves as 750, gives 36. The icon stays centred on the crossroads at (160, 168).
    for (const Pulse p : {Pulse{0, 24}, {1000, 24}, {250, 36}, {500, 48}, {2750, 36}}) {
        r.clearCalls();
        drawHintMarkers(r, level, fx.art, p.timerMs, nullptr);
        const auto drawn = spritesOf(r, icons);
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].args[2] - drawn[0].args[0], p.size) << p.timerMs;
        EXPECT_EQ((drawn[0].args[0] + drawn[0].args[2]) / 2, 2 * 64 + 32) << p.timerMs;
        EXPECT_EQ((drawn[0].args[1] + drawn[0].args[3]) / 2, 3 * 48 + 24) << p.timerMs;
        EXPECT_EQ(drawn[0].args[4], 64);  // west
        EXPECT_EQ(drawn[0].args[5], 64);  // set 3
    }
    ParticleSystem sparkles = sparklePool();
    for (int frame = 0; frame < 200; ++frame) drawHintMarkers(r, level, fx.art, 0, &sparkles);
    EXPECT_GT(sparkles.count(), 3);  // about one frame in sixteen
    EXPECT_LT(sparkles.count(), 30);
    // Particle positions are in 512ths of a pixel. Each sparkle starts within 12 px of the tile's
    // centre on each axis, and its tint is the arrow's colour set, 3.
    for (int i = 0; i < sparkles.count(); ++i) {
        const Particle& p = sparkles.at(i);
        EXPECT_EQ(tintOf(p), 3);
        EXPECT_GE(p.x / 512, 2 * 64 + 20);
        EXPECT_LT(p.x / 512, 2 * 64 + 44);
        EXPECT_GE(p.y / 512, 3 * 48 + 12);
        EXPECT_LT(p.y / 512, 3 * 48 + 36);
    }
}

TEST_F(BoardDrawingTest, CursorIsDrawnInsideTheClientAreaEdgesIncluded) {
    struct ScriptedCursor : CursorSource {
        int x = 0, y = 0;
        bool ok = true;
        bool clientPosition(WindowHandle, int* px, int* py) override {
            *px = x, *py = y;
            return ok;
        }
    } cursor;
    struct Case {
        int x, y;
        bool ok, drawn;
    };
    // The cursor is drawn only when clientPosition succeeds and the point lies in 0..640 x 0..480,
    // edges included. At 641 or -1 it is not drawn.
    for (const Case c : {Case{10, 20, true, true}, {640, 480, true, true}, {0, 0, true, true}, {641, 10, true, false},
                         {10, -1, true, false}, {10, 10, false, false}}) {
        cursor.x = c.x, cursor.y = c.y, cursor.ok = c.ok;
        r.clearCalls();
        drawCursor(r, fx.art, cursor, nullptr, 2);
        const auto drawn = spritesOf(r, fx.art.gameTextures[GameTexture::Cursor]);
        ASSERT_EQ(drawn.size(), c.drawn ? 1u : 0u) << c.x << "," << c.y;
        if (c.drawn) {
            // A 32 x 32 sprite hangs down and right from the cursor point. The last argument, 2,
            // picks the frame at u 64 to 96.
            const std::vector<float> expected = {float(c.x), float(c.y), float(c.x + 32), float(c.y + 32), 64, 0, 96, 32};
            EXPECT_EQ(drawn[0].args, expected);
        }
    }
}

TEST_F(BoardDrawingTest, CellFrameBreathesWithThePulse) {
    drawCellFrame(r, 100, 50, -1, 0, 0.5f);  // a tile; g = 3
    const auto bars = r.callsOf("fillRectTinted");
    ASSERT_EQ(bars.size(), 8u);
    // The first four bars are black and 4 px wide, framing the 64 x 48 tile 5 px outside it: 74 x
    // 58 from (95, 45). The next four are white and 2 px wide, 1 px inside the black ones.
    const std::vector<std::vector<float>> expected = {{95, 45, 74, 4},  {165, 45, 4, 58},  {95, 99, 74, 4},
                                                      {95, 45, 4, 58},  {96, 46, 70, 2},   {166, 46, 2, 56},
                                                      {96, 100, 71, 2}, {96, 46, 2, 56}};
    for (size_t i = 0; i < bars.size(); ++i) {
        EXPECT_EQ(bars[i].args, expected[i]) << i;
        EXPECT_EQ(bars[i].colours[0], i < 4 ? 0xFF000000u : 0xFFFFFFFFu);
    }
}

TEST(AmbientSparkles, PairsFromTheFixedPointsUntilTheTimerIsBelowItsThreshold) {
    crtSrand(7);
    ParticleSystem sparkles = sparklePool();
    int timer = 0;
    // Adding 1500 ms to an empty timer emits whole pairs of 16-particle bursts and leaves the
    // timer at no more than 600. The tints run from 1 to 7, and the x values stay within about 20
    // px of the span from 88 to 424.
    emitAmbientSparkles(timer, 1500, sparkles);
    EXPECT_LE(timer, 600);
    ASSERT_GE(sparkles.count(), 32);  // at least one pair of 16-particle bursts
    EXPECT_EQ(sparkles.count() % 32, 0);
    for (int i = 0; i < sparkles.count(); ++i) {
        const Particle& p = sparkles.at(i);
        EXPECT_GE(tintOf(p), 1);
        EXPECT_LE(tintOf(p), 7);
        EXPECT_GE(p.x / 512, 88 - 16 - 4);
        EXPECT_LE(p.x / 512, 424 + 15 + 4);
    }
    const int before = sparkles.count();
    timer = 0;
    // Adding only 600 ms emits nothing, and the whole 600 stays in the timer.
    emitAmbientSparkles(timer, 600, sparkles);  // not beyond the threshold
    EXPECT_EQ(sparkles.count(), before);
    EXPECT_EQ(timer, 600);
}
