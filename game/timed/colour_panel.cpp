// The colour panel's counts and the moves of the selected colour.
#include "game/timed/colour_panel.h"

#include "model/board.h"
#include "model/board_types.h"
#include "model/car.h"
#include "model/car_port.h"

int32_t gColourPanelCounts[kPanelColourSlots] = {};
int32_t gSelectedColour = 0;

namespace {

constexpr int kTopKeyColour = 9;
constexpr int kHighestPanelColour = kPanelColourSlots - 1;

// The keys cycle over 1..9 only: 9, or anything above it, goes up to 1.
int upFrom(int c) { return c >= kTopKeyColour ? 1 : c + 1; }
int downFrom(int c) { return c <= 1 ? kTopKeyColour : c - 1; }

template <typename Step>
void moveSelection(Step step) {
    int c = gSelectedColour;
    // At most nine steps. If none lands on an offered colour, the selection stays. With 3 selected
    // and {1,3,6} offered, up goes 4, 5, then 6.
    for (int tries = 0; tries < kTopKeyColour; ++tries) {
        c = step(c);
        if (colourOffered(c)) {
            gSelectedColour = c;
            return;
        }
    }
}

}  // namespace

void countPanelColours() {
    for (int32_t& count : gColourPanelCounts) count = 0;
    for (int i = 0; i < gCarPortCount; ++i) {
        const CarPort& port = *gCarPorts[i];
        // Only the first element is the ordered colour; the rest of the word is not an index.
        const int colour = sequenceElement(port.sendColours, 0);
        // Only a port still sending a one-colour order adds to that colour.
        if (port.carsLeftToSend > 0 && port.sendLength == 1 && colour <= kHighestPanelColour)
            ++gColourPanelCounts[colour];
    }
    for (int c = 1; c <= kHighestPanelColour; ++c)
        if (c != CarColour::White && gCarsByColour[c] > 0) ++gColourPanelCounts[c];
    gColourPanelCounts[CarColour::White] = 1;
}

int offeredColours(int out[kPanelColourSlots]) {
    int n = 0;
    for (int c = 1; c <= kHighestPanelColour; ++c)
        if (colourOffered(c)) out[n++] = c;
    return n;
}

void selectNextColourUp() { moveSelection(upFrom); }
void selectNextColourDown() { moveSelection(downFrom); }

void keepSelectionOffered() {
    if (!colourOffered(gSelectedColour)) moveSelection(upFrom);
}

bool selectPanelSlot(int x) {
    // For example, x = 75 gives 71 / 34 = 2, so slot 3, the third offered colour in ascending
    // order.
    const int slot = (x - kPanelLeft) / kPanelSlotWidth + 1;
    int colours[kPanelColourSlots];
    const int n = offeredColours(colours);
    if (slot < 1 || slot > n) return false;
    gSelectedColour = colours[slot - 1];
    return true;
}
