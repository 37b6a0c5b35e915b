// The play songs by slot of gSongs, and starting them the way play does.
#pragma once

class MidiSong;

namespace PlaySong {
inline constexpr int Menu = 0;
inline constexpr int Planning = 1;
inline constexpr int CarsRunning = 2;
inline constexpr int LevelFailed = 3;
inline constexpr int LevelCompleted = 4;
}  // namespace PlaySong

// Plays the song looping and makes it the one to resume; null when it failed to load.
MidiSong* playLoopingSong(int slot);
// Plays the song once; nothing is resumed after it.
void playSongOnce(int slot);
