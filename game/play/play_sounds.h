// The board's sound effects by archive entry, and the arrow bursts, for the play code.
#pragma once

struct ArrowPiece;

namespace PlaySound {
inline constexpr int Click = 400;
inline constexpr int ArrowReturned = 401;
inline constexpr int WrongDelivery = 402;
inline constexpr int Removed = 404;
inline constexpr int Placed = 407;
inline constexpr int PickedUp = 408;
}  // namespace PlaySound

// Plays the sound of archive entry 400..408 once.
void playBoardSound(int entry);
// Particles at a screen point in the arrow's colours: three bursts for the all-colour set.
void burstArrowParticles(int x, int y, const ArrowPiece& arrow);
