// A playing sound of the mixer, and the intrusive lists that hold the voices.
#pragma once

#include <cstdint>

class SoundSample;
class SoundVoice;

// Called when a voice reaches its end (or its loop end); the int is always 0.
using SoundEndCallback = void (*)(SoundVoice* voice, int reason);

class SoundVoice {
public:
    virtual ~SoundVoice() = default;
    // Position 0, end from the sample, no delay, gains 1, the sample's group.
    void start(SoundSample* s, bool looping, float playVolume, float playPitch);

    SoundVoice* listPrevious = nullptr;  // free or active list
    SoundVoice* listNext = nullptr;
    SoundVoice* mixPrevious = nullptr;   // mix list
    SoundVoice* mixNext = nullptr;
    bool playing = false;
    bool releaseWhenDone = false;  // drops its sample and goes back to the free list when it stops
    SoundSample* sample = nullptr;
    uint32_t position = 0;     // 24.8 fixed point: next 16-bit value to read, times 256
    uint32_t endPosition = 0;  // 24.8: the last whole frame's end
    uint32_t startDelay = 0;   // output frames still to wait
    const float* groupVolume = nullptr;  // effective volume of the voice's group
    float gain = 0.0f;                   // group volume * volume, set by every updateSound
    int32_t step = 0;                    // 24.8 advance per output frame per channel
    SoundEndCallback endCallback = nullptr;
    float volume = 0.0f;  // play volume * sample volume
    float leftGain = 1.0f;
    float rightGain = 1.0f;
    bool loop = false;
};

// A doubly linked list through the voices' list links, used last-in first-out.
struct VoiceList {
    int count = 0;
    SoundVoice* head = nullptr;

    void pushFront(SoundVoice* v);
    SoundVoice* popFront();
    void remove(SoundVoice* v);
    void clear();  // deletes every voice on the list
};
