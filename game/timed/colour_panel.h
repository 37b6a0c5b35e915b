// The timed mode's colour panel: which colours it offers and how the selection moves.
#pragma once

#include <cstdint>

inline constexpr int kPanelColourSlots = 11;  // colours 0..10
inline constexpr int kPanelSlotWidth = 34;
inline constexpr int kPanelLeft = 4;

extern int32_t gColourPanelCounts[kPanelColourSlots];  // reasons the panel offers each colour
extern int32_t gSelectedColour;  // colour set of the arrow to place; 8 and above the emergency button

// The counts from the board: cars ordered from car-ports, cars on the board, and white.
void countPanelColours();
inline bool colourOffered(int colour) { return colour >= 1 && colour < kPanelColourSlots && gColourPanelCounts[colour] > 0; }
// The panel's colours in ascending order; returns how many.
int offeredColours(int out[kPanelColourSlots]);

// The keys' moves: to the next offered colour up (9 wraps to 1) or down (1 wraps to 9).
void selectNextColourUp();
void selectNextColourDown();
// When the selection is not offered, it moves up to the next that is (white always is).
void keepSelectionOffered();
// A click at panel x selects the offered colour of that slot; false when there is none.
bool selectPanelSlot(int x);
