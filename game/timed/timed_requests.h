// Colour requests: a car-port that will receive a colour and one that sends a few cars of it.
#pragma once

#include <cstdint>

extern int32_t gRequestTimerMs;       // ms until the timed update issues the next request
extern int32_t gFirstRequestPending;  // set at a timed level's start; the next request consumes it

inline constexpr int32_t kFirstRequestAnnounceMs = 10000;
inline constexpr int32_t kWaitingReceiveCount = 65535;
inline constexpr int kEmergencyRequestCars = 3;

// bonusMode < 0: no bonus car; 0: by chance; > 0: always. Draws, in this order: the new
// receiver's index, the sender's index, the chance (mode 0 only), the bonus car's index.
void issueColourRequest(int colour, int bonusMode);

// The colour of a request outside the tutorial: the emergency colour by chance when the set
// allows it, else a random allowed colour; 0 when the set allows none.
int drawRequestColour();

// Car-ports whose colour is neither sent nor on the board any more stop expecting it.
void releaseFinishedRequests();

// One mixed colour at a time: once none of 5, 6 and 3 is on the board or ordered, the set
// keeps a random one of them.
void rotateMixedColour();
