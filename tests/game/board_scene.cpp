// The sample boards and the frame order of the board drawing.
#include "board_scene.h"

#include "game/draw/object_drawing.h"
#include "model/board.h"
#include "model/car_port.h"
#include "model/spray_shop.h"
#include "render/renderer.h"

namespace {
// Tiles are stored row by row, so column 3 of row 1 lands at index kBoardColumns + 3; callers keep
// col and row inside the board.
void setTile(Level& level, int col, int row, TileCode code) { level.tiles[row * kBoardColumns + col] = code; }

// A zero send or receive colour gives that side length 0 and no cars. Any other colour gives a
// one-colour sequence with 4 cars to send or receive. Every port built here starts its light timer
// at 100 ms.
CarPort* carPort(int col, int row, int direction, int send, int receive) {
    CarPort* p = new CarPort();
    p->kind = ObjectKind::CarPort;
    p->direction = uint8_t(direction);
    p->tileX = uint8_t(col);
    p->tileY = uint8_t(row);
    p->sendLength = send ? 1 : 0;
    p->sendColours = ColourSequence(send);
    p->carsLeftToSend = send ? 4 : 0;
    p->receiveLength = receive ? 1 : 0;
    p->receiveColours = ColourSequence(receive);
    p->carsToReceive = receive ? 4 : 0;
    p->lightTimerMs = 100;
    return p;
}

Car carAt(int x, int y, int heading, int colour, int phase = 0) {
    Car c;
    c.active = 1;
    c.position = {x, y};
    c.heading = heading;
    c.colour = colour;
    c.motionPhase = phase;
    return c;
}
}  // namespace

// The grid and the port and shop globals point into this scene's cars and level, so they are
// cleared before those members go. The grid array itself comes from allocateBoard and is only
// emptied here.
BoardScene::~BoardScene() {
    if (gCarGrid)
        for (int i = 0; i < kLaneCellCount; ++i) gCarGrid[i] = nullptr;
    gCarPorts = nullptr;
    gSprayShops = nullptr;
    gCarPortCount = gSprayShopCount = 0;
}

// Call this after the last car is added: the grid keeps addresses of elements of cars, and a later
// push_back may move them.
void BoardScene::makeCurrent() {
    gCarPorts = level.carPorts;
    gCarPortCount = level.carPortCount;
    gSprayShops = level.sprayShops;
    gSprayShopCount = level.sprayShopCount;
    for (int i = 0; i < kLaneCellCount; ++i) gCarGrid[i] = nullptr;
    for (Car& c : cars) {
        int cell = laneCellIndex(c.column(), c.row());
        while (gCarGrid[cell]) cell = (cell + 1) % kLaneCellCount;  // crowded boards: any free cell
        // heldCell records the cell the car actually took. That cell differs from its lane cell
        // when the lane cell was already taken, and the probe wraps from the last cell back to 0.
        c.heldCell = cell;
        gCarGrid[cell] = &c;
    }
}

void buildSampleBoard(BoardScene& s) {
    Level& l = s.level;
    // A ring road with a cross street, a car-port above and one to the right.
    setTile(l, 1, 1, 5);
    // Later single-tile calls overwrite cells these loops fill, so the order matters: (3,1) here,
    // (1,4) and (6,4) from the column loop, and (3,4) from the row-4 loop.
    for (int c = 2; c <= 5; ++c) setTile(l, c, 1, 2);
    setTile(l, 3, 1, 10);
    setTile(l, 6, 1, 6);
    // The comma operator sets both column 1 and column 6 in each row from 2 to 6.
    for (int r = 2; r <= 6; ++r) setTile(l, 1, r, 1), setTile(l, 6, r, 1);
    setTile(l, 1, 4, 7);
    setTile(l, 6, 4, kTileCrossroads);
    for (int c = 2; c <= 5; ++c) setTile(l, c, 4, 2);
    setTile(l, 3, 4, kTileCrossroads);
    setTile(l, 1, 7, 3);
    for (int c = 2; c <= 5; ++c) setTile(l, c, 7, 2);
    setTile(l, 6, 7, 4);
    // These two tiles sit under the car-ports placed at (3,0) and (7,4) just below.
    setTile(l, 3, 0, 14);
    setTile(l, 7, 4, 15);
    l.addCarPort(carPort(3, 0, Direction::South, CarColour::Red, CarColour::Blue));
    // With send colour 0 this port sends nothing and only takes four green cars.
    l.addCarPort(carPort(7, 4, Direction::West, 0, CarColour::Green));
    SprayShop* shop = new SprayShop();
    shop->kind = ObjectKind::SprayShop;
    shop->direction = Direction::North;
    shop->tileX = 4;
    shop->tileY = 7;
    shop->sides[0] = {{}, CarColour::Red, CarColour::Yellow};
    shop->sides[1] = {{}, CarColour::Blue, CarColour::Cyan};
    shop->animationTimerMs = 250;
    l.addSprayShop(shop);

    const int trees[][2] = {{40, 70}, {-100, 150}, {470, 120}, {300, 160}, {-150, 330}, {420, 420}, {250, 300}};
    for (const auto& t : trees) l.addSceneryPoint(7, t[0], t[1]);
    l.addSceneryPoint(20, 360, 250);
    l.addSceneryPoint(52, 140, 260);   // ground patches
    l.addSceneryPoint(62, -380, 330);
    l.addSceneryPoint(61, 224, 226);   // a bridge deck over the crossroads
    l.addSceneryPoint(17, 200, 120);   // lamps
    l.addSceneryPoint(51, -450, 260);
    l.addSceneryPoint(118, 330, 420);

    // Cars in their lanes (cars keep left): under the bridge, and on the ring.
    s.cars.push_back(carAt(224, 296, kHeadingWest, CarColour::Green));
    s.cars.push_back(carAt(104, 200, kHeadingSouth, CarColour::Red, 12));
    s.cars.push_back(carAt(408, 150, kHeadingNorth, CarColour::Yellow, 24));
    s.cars.push_back(carAt(300, 104, kHeadingWest, CarColour::White));
    // bonus is set after carAt, because carAt never sets it.
    Car bonus = carAt(120, 472, kHeadingEast, CarColour::Magenta);
    bonus.bonus = 1;
    s.cars.push_back(bonus);

    ArrowPiece* arrow = new ArrowPiece();
    arrow->kind = ObjectKind::Arrow;
    arrow->direction = Direction::North;
    arrow->colourSet = 4;
    // The arrow is appended by hand, so arrowCount already counts it when addHint runs.
    // revealedHints is then 1, so this hint counts as revealed.
    l.arrows[l.arrowCount++] = arrow;
    l.addHint(arrow, 5, 1, 4);
    l.revealedHints = 1;
}

// The cars' grid cells come from their positions, so makeCurrent belongs after the mirror.
void mirrorBoard(BoardScene& s) {
    s.level.mirror();
    for (Car& c : s.cars) c.mirror();
}

void buildBusyBoard(BoardScene& s) {
    Level& l = s.level;
    // Codes cycle from 1 to kHighestTileCode and never reach 0: i = 0 gives 1, and i =
    // kHighestTileCode gives 1 again.
    for (int i = 0; i < kTileCount; ++i) l.tiles[i] = TileCode(1 + i % kHighestTileCode);
    // Odd i puts a South-facing port in row 0 and even i a North-facing one in row 8, in columns 0
    // to 7. Both colours fall in 1..7, so every port sends and receives; for i = 0 the send colour
    // is 1 and the receive colour 4.
    for (int i = 0; i < 8; ++i)
        l.addCarPort(carPort(i, i % 2 ? 0 : 8, i % 2 ? Direction::South : Direction::North, 1 + i % 7, 1 + (i + 3) % 7));
    for (int i = 0; i < 100; ++i) {
        // x runs 20..499 and y 40..429, and every i divisible by 3 takes the negative x. For i = 1
        // the type is 37 % kSceneryTypeCount, x is 73 and y is 69.
        const int type = (i * 37) % kSceneryTypeCount;
        const int x = 20 + (i * 53) % 480, y = 40 + (i * 29) % 390;
        l.addSceneryPoint(type, i % 3 ? x : -x, y);
    }
    // Cars sit 32 to a row at x 8..504. Because * and % bind left to right, y is 8 + (64 * (i /
    // 32)) % 576: i = 32 gives y 72, and from i / 32 = 9 on the rows wrap back to 8.
    for (int i = 0; i < kCarPoolSize; ++i)
        s.cars.push_back(carAt(8 + 16 * (i % 32), 8 + 16 * (i / 32) * 4 % 576, (i * 3) % 8, i % 9, i % 36));
}

void drawBoardFrame(Renderer& r, BoardScene& s, const BoardArt& art, ParticleSystem* sparkles) {
    // The board is drawn before the translate. Everything after it is shifted by the board offset,
    // which the closing translate takes back.
    drawLevelBoard(r, s.level, art, nullptr);
    const float ox = float(gBoardOffsetX), oy = float(gBoardOffsetY);
    r.translate(ox, oy);
    // wasDeferring holds the caller's setting, so objects and everything after the flush draw
    // under it. Scenery, upper scenery and cars are deferred, with depth writes off only for the
    // scenery. Signals and overlays follow the flush, and hints and glows come last at depth 5.
    const bool wasDeferring = r.deferQuads;
    r.setDepthWrite(false);
    r.deferQuads = true;
    drawLevelScenery(r, s.level, art, s.lists);
    r.setDepthWrite(true);
    r.deferQuads = wasDeferring;
    drawLevelObjects(r, s.level, art);
    r.deferQuads = true;
    drawLevelUpperScenery(r, art, s.lists);
    drawCars(r, art, s.countdowns);
    r.deferQuads = wasDeferring;
    r.flushDeferredQuads();
    for (int i = 0; i < s.level.carPortCount; ++i) drawCarPortSignals(r, *s.level.carPorts[i], art);
    for (int i = 0; i < s.level.sprayShopCount; ++i) drawSprayShopOverlayAtTile(r, *s.level.sprayShops[i], art);
    r.setDepth(5.0f);
    drawHintMarkers(r, s.level, art, 250, sparkles);
    drawLevelLampGlows(r, art, s.lists, 2.5f);
    r.translate(-ox, -oy);
}
