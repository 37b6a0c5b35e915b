// Sound effects of the game: the mixer at full volume and pitch, and the click's cursor frame.
#pragma once

class SoundSample;
class SoundVoice;

inline constexpr int kClickSoundSlot = 0;   // gSounds slot of the click
inline constexpr int kClickTimerMs = 250;  // how long the cursor shows its pressed frame

// Plays sound (looping when asked); the click first starts the click timer. The mixer's
// voice, or null when it refused.
SoundVoice* playGameSound(SoundSample* sound, bool loop);
