// The sound mixer: 24 voices mixed on the game thread into two stereo buffers of the wave device.
#pragma once

#include <cstdint>

#include "audio/sound_voice.h"

class SoundSample;
struct PcmBuffer;

inline constexpr int kVoiceCount = 24;
inline constexpr int kMixFrames = 2756;                       // about 125 ms at 22050 Hz
inline constexpr uint32_t kMixBufferBytes = kMixFrames * 4;  // 11024: stereo 16-bit frames

extern bool gSoundAvailable;  // device open and both buffers prepared
extern bool gSoundMuted;

bool initSound();
void shutdownSound();

// group -1 plays in the sample's own group; null when refused (no device, no sample, volume 0,
// muted, a group that does not exist, or every voice busy: voices are never stolen).
SoundVoice* playSampleEx(SoundSample* sample, bool loop, float volume, float pitch, int group,
                         bool releaseWhenDone, SoundEndCallback endCallback, uint32_t startDelay);
SoundVoice* playSample(SoundSample* sample, bool loop, float volume, float pitch);

void updateSound(float seconds);
bool setSoundMuted(bool muted);  // also pauses the music; returns what the music player says

void waveDoneCallback(PcmBuffer* buffer);  // the device's; may run on any thread
void mixWaveBuffer(PcmBuffer* buffer);

// For tests and diagnostics.
int freeVoiceCount();
int activeVoiceCount();
