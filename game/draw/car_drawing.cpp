// The cars: one sprite each from its colour's sheet, squashing and stretching as it drives;
// bonus cars in two layers; the list of running emergency countdowns.
#include <algorithm>

#include "game/draw/board_art.h"
#include "game/gui_names.h"
#include "game/draw/colour_table.h"
#include "game/draw/play_drawing.h"
#include "model/board.h"
#include "model/car.h"
#include "model/car_port.h"
#include "model/game_mode.h"
#include "render/deferred_quad.h"
#include "render/renderer.h"

namespace {
constexpr int kCarCell = 32;
constexpr int kDepthLift = 26;  // cars sort by a line 26 pixels above the sprite's top
constexpr int kLastFrame = 8;

// Sprite offsets by heading, so that cars sit in their lane of each drive side.
constexpr int kLeftDx[8] = {-3, 0, 0, 2, 3, -2, 0, -2};
constexpr int kLeftDy[8] = {-5, -8, -7, -3, -5, -2, -3, -5};
constexpr int kRightDx[8] = {3, -2, 0, -2, -3, 2, 0, 0};
constexpr int kRightDy[8] = {-5, -5, -3, -2, -5, -3, -7, -8};
// Half sizes by animation frame: the car bounces as it drives.
constexpr int kHalfWidth[9] = {16, 16, 17, 18, 17, 16, 15, 14, 15};
constexpr int kHalfHeight[9] = {16, 16, 15, 14, 15, 16, 17, 18, 17};

void drawCar(Renderer& r, const BoardArt& art, const Car& car) {
    // A car that has no heading yet is drawn facing north rather than reading past the tables.
    const int h = isHeading(car.heading) ? car.heading : kHeadingNorth;
    const int f = std::clamp(car.motionPhase / 4, 0, kLastFrame);
    const int X = car.position.x + (gDriveOnLeft ? kLeftDx[h] : kRightDx[h]);
    const int Y = static_cast<int>(float(car.position.y) * 0.75f) + (gDriveOnLeft ? kLeftDy[h] : kRightDy[h]);
    const int hw = kHalfWidth[f], hh = kHalfHeight[f];
    r.setDepth(kDeferredDepthBase - float(Y - hh + kDepthLift));
    const float x1 = float(X - hw), y1 = float(Y - hh), x2 = float(X + hw), y2 = float(Y + hh);
    const float u = float(kCarCell * h);
    if (car.bonus) {
        Texture* sheet = art.image(GuiName::BonusCarImage);
        if (!sheet) return;
        // Row 1 lies under the tinted body of row 0. The queue replays a row's sprites last
        // queued first, so there the body is queued first.
        const ArgbColour tint = colourWithAlpha(car.colour + kSaturatedColourOffset, 255);
        if (!r.deferQuads) r.drawSprite(sheet, x1, y1, x2, y2, u, kCarCell, u + kCarCell, 2 * kCarCell);
        r.drawSpriteTinted(sheet, tint, x1, y1, x2, y2, u, 0, u + kCarCell, kCarCell);
        if (r.deferQuads) r.drawSprite(sheet, x1, y1, x2, y2, u, kCarCell, u + kCarCell, 2 * kCarCell);
        return;
    }
    Texture* sheet = car.colour >= 0 && car.colour < kGameTextureCount ? art.gameTextures[car.colour] : nullptr;
    if (sheet) r.drawSprite(sheet, x1, y1, x2, y2, u, 0, u + kCarCell, kCarCell);
}

bool emergencyStillToSend() {
    for (int i = 0; i < gCarPortCount; ++i) {
        const CarPort& p = *gCarPorts[i];
        if (p.sendLength == 1 && p.sendColours == CarColour::Emergency && p.carsLeftToSend > 0) return true;
    }
    return false;
}

void endEmergencyRequests() {
    for (int i = 0; i < gCarPortCount; ++i) {
        CarPort& p = *gCarPorts[i];
        if (p.receiveLength == 1 && p.receiveColours == CarColour::Emergency) {
            p.receiveLength = 0;
            p.receiveColours = 0;
        }
    }
}
}  // namespace

void drawCars(Renderer& r, const BoardArt& art, CountdownCars& countdowns) {
    countdowns = CountdownCars{};
    if (!gCarGrid) return;
    catchUpCars();
    for (int cell = 0; cell < kLaneCellCount; ++cell) {
        Car* car = gCarGrid[cell];
        if (!car || car->heldCell != cell) continue;  // a car between two sub-cells is met twice
        drawCar(r, art, *car);
        if (!car->bonus && car->colour == CarColour::Emergency && car->countdownMs > 0 &&
            countdowns.count < kMaxCountdownCars)
            countdowns.cars[countdowns.count++] = car;
    }
    if (gTimedMode && countdowns.count == 0 && !emergencyStillToSend()) endEmergencyRequests();
}
