// Board reset before a run: grids, counters, placed objects, shared receive counts, arrows.
#include "model/arrow_piece.h"
#include "model/board.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/simulation_hooks.h"
#include "model/spray_shop.h"

namespace {

// Single-colour receivers of one colour share one count: the cars that single-colour
// senders send in that colour, or else the sum of their own receive counts.
void shareSingleColourReceiveCounts() {
    for (int p = 0; p < gCarPortCount; ++p) {
        const CarPort& receiver = *gCarPorts[p];
        if (receiver.receiveLength != 1) continue;
        auto sameReceiver = [&](const CarPort& other) {
            return other.receiveLength == 1 && other.receiveColours == receiver.receiveColours;
        };
        int sent = 0;
        int received = 0;
        for (int i = 0; i < gCarPortCount; ++i) {
            const CarPort& other = *gCarPorts[i];
            if (other.sendLength == 1 && other.sendColours == receiver.receiveColours) sent += other.sendCount;
            if (sameReceiver(other)) received += other.receiveCount;
        }
        const int shared = sent != 0 ? sent : received;
        for (int i = 0; i < gCarPortCount; ++i)
            if (sameReceiver(*gCarPorts[i])) gCarPorts[i]->carsToReceive = shared;
    }
}

int tileIndexOf(const LevelObjectHeader& object) { return object.tileY * kBoardColumns + object.tileX; }

}  // namespace

void resetBoard(bool returnArrows) {
    for (int i = 0; i < kTileCount; ++i) {
        gJunctionToggles[i] = kJunctionToggleReset;
        if (returnArrows) gObjectGrid[i] = nullptr;
    }
    wakeAllCars();  // any car still on the board loses its cells: none may wait on a holder
    for (int i = 0; i < kLaneCellCount; ++i) gCarGrid[i] = nullptr;
    gCarsDelivered = gCarsMisdelivered = gCarsToSend = 0;
    for (int i = 0; i < gCarPortCount; ++i) {
        CarPort& port = *gCarPorts[i];
        gObjectGrid[tileIndexOf(port)] = &port;
        port.place(3);
    }
    shareSingleColourReceiveCounts();
    for (int i = 0; i < gSprayShopCount; ++i) {
        SprayShop& shop = *gSprayShops[i];
        gObjectGrid[tileIndexOf(shop)] = &shop;
        shop.place();
    }
    if (!returnArrows) return;
    SimulationHooks& hooks = simulationHooks();
    for (int i = 0; i < kArrowToolbarSlots; ++i) {
        if (i < gArrowCount) {
            gArrows[i]->tileX = gArrows[i]->tileY = kUnsetByte;
            hooks.showToolbarArrow(i, *gArrows[i]);
        } else {
            hooks.hideToolbarSlot(i);
        }
    }
}

void countCarsToSend() {
    gCarsDelivered = gCarsMisdelivered = 0;
    gCarsToSend = 0;
    for (int i = 0; i < gCarPortCount; ++i)
        if (gCarPorts[i]->sendCount != 0 && gCarPorts[i]->sendLength != 0) gCarsToSend += gCarPorts[i]->sendCount;
}
