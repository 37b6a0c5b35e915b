// The sound mixer. Contents: device state; start and shutdown; playing; updateSound; mixing.
//
// The device callback only records finished buffers in two done slots; the game thread mixes
// and requeues them in updateSound, so the callback never touches a voice.
#include "audio/sound_mixer.h"

#include <atomic>
#include <cmath>
#include <cstring>

#include "audio/music_player.h"
#include "audio/pcm_sink.h"
#include "audio/sound_group.h"
#include "audio/sound_sample.h"

bool gSoundAvailable = false;
bool gSoundMuted = false;

namespace {
// ---- device state
PcmSink* gSink = nullptr;
bool gDeviceOpen = false;
int16_t gOutput[2][kMixFrames * 2];
PcmBuffer gBuffers[2];
std::atomic<PcmBuffer*> gDoneSlots[2];
std::atomic<bool> gShuttingDown{false};
bool gStarted = false;

VoiceList gFreeVoices;
VoiceList gActiveVoices;
SoundVoice* gMixHead = nullptr;

const PcmFormat kOutputFormat = {2, 22050, 16};

void clearDoneSlots() {
    gDoneSlots[0].store(nullptr);
    gDoneSlots[1].store(nullptr);
}

// A buffer the device would not take waits in a done slot and is offered again next update,
// so a device that refuses a write once is not silent for the rest of the run.
void queueOrKeep(PcmBuffer* b) {
    if (gSink->write(b)) return;
    PcmBuffer* empty = nullptr;
    if (!gDoneSlots[0].compare_exchange_strong(empty, b)) gDoneSlots[1].store(b);
}

void closeDevice() {
    if (gBuffers[1].deviceHeader) gSink->unprepare(&gBuffers[1]);
    if (gBuffers[0].deviceHeader) gSink->unprepare(&gBuffers[0]);
    if (gDeviceOpen) gSink->close();
    gDeviceOpen = false;
}

int16_t softClip(float s) { return static_cast<int16_t>(32760.0f * s / (std::fabs(s) + 16384.0f)); }

void rebuildMixList() {
    gMixHead = nullptr;
    SoundVoice* tail = nullptr;
    SoundVoice* v = gActiveVoices.head;
    while (v) {
        SoundVoice* next = v->listNext;
        if (v->playing) {
            v->gain = (v->groupVolume ? *v->groupVolume : 0.0f) * v->volume;
            v->mixPrevious = tail;
            v->mixNext = nullptr;
            if (tail) tail->mixNext = v;
            else gMixHead = v;
            tail = v;
        } else if (v->releaseWhenDone) {
            gActiveVoices.remove(v);
            v->sample = nullptr;
            v->loop = false;
            v->position = v->endPosition;
            gFreeVoices.pushFront(v);
        }
        v = next;
    }
}

// Advances a voice to its next value to read; false when it has nothing to play this frame.
bool reachPlayablePosition(SoundVoice* v) {
    if (v->loop) {
        const SoundSample* s = v->sample;
        // The loop never reaches past the last whole frame, even for odd byte lengths.
        const uint32_t loopEnd = s->loopEnd < v->endPosition ? s->loopEnd : v->endPosition;
        if (v->position < loopEnd) return true;
        if (v->endCallback) {
            v->endCallback(v, 0);
            if (!v->playing) return false;
        }
        if (s->loopStart >= loopEnd) {  // nothing to loop over
            v->playing = false;
            return false;
        }
        // The overshoot is kept; a step longer than the loop wraps as often as it needs.
        v->position = s->loopStart + (v->position - loopEnd) % (loopEnd - s->loopStart);
        return true;
    }
    if (v->position < v->endPosition) return true;
    if (v->endCallback) v->endCallback(v, 0);
    v->playing = false;
    if (v->releaseWhenDone) v->sample = nullptr;
    return false;
}
}  // namespace

// ---- start and shutdown

bool initSound() {
    if (gSoundAvailable) return true;
    resetSoundGroups();
    gSink = currentPcmSink();
    gDeviceOpen = false;
    for (int i = 0; i < 2; ++i) gBuffers[i] = {gOutput[i], kMixBufferBytes, nullptr};
    clearDoneSlots();
    gShuttingDown = false;
    gStarted = false;
    if (gSink->deviceCount() <= 0) return false;
    if (!gSink->open(kOutputFormat, waveDoneCallback)) return false;
    gDeviceOpen = true;
    if (!gSink->prepare(&gBuffers[0]) || !gSink->prepare(&gBuffers[1])) {
        closeDevice();
        return false;
    }
    for (int i = 0; i < kVoiceCount; ++i) gFreeVoices.pushFront(new SoundVoice);
    gSoundAvailable = true;
    return true;
}

void shutdownSound() {
    gShuttingDown = true;
    if (gDeviceOpen) {
        gSink->restart();
        gSink->reset();
    }
    closeDevice();
    gFreeVoices.clear();
    gActiveVoices.clear();
    gMixHead = nullptr;
    clearDoneSlots();
    gSoundAvailable = false;
    gStarted = false;
    gShuttingDown = false;
}

// ---- playing

SoundVoice* playSampleEx(SoundSample* sample, bool loop, float volume, float pitch, int group,
                         bool releaseWhenDone, SoundEndCallback endCallback, uint32_t startDelay) {
    if (!gSoundAvailable || !sample || volume == 0.0f || gSoundMuted) return nullptr;
    const int groupIndex = group == -1 ? sample->group : group;
    if (!isSoundGroup(groupIndex)) return nullptr;
    SoundVoice* v = gFreeVoices.popFront();
    if (!v) return nullptr;
    v->start(sample, loop, volume, pitch);
    v->endCallback = endCallback;
    v->playing = true;
    v->groupVolume = &gSoundGroups[groupIndex].effective;
    v->releaseWhenDone = releaseWhenDone;
    v->startDelay = startDelay;
    gActiveVoices.pushFront(v);
    if (!gStarted) {
        std::memset(gOutput, 0, sizeof gOutput);
        gStarted = true;
        queueOrKeep(&gBuffers[0]);
        queueOrKeep(&gBuffers[1]);
    }
    return v;
}

SoundVoice* playSample(SoundSample* sample, bool loop, float volume, float pitch) {
    return playSampleEx(sample, loop, volume, pitch, 0, true, nullptr, 0);
}

// ---- updateSound

void updateSound(float seconds) {
    advanceSoundGroups(seconds);
    // While muted nothing is mixed (the buffers go out silent) and the voices keep their places.
    if (gSoundMuted) gMixHead = nullptr;
    else rebuildMixList();
    if (!gSoundAvailable) return;
    for (std::atomic<PcmBuffer*>& slot : gDoneSlots) {
        PcmBuffer* b = slot.load();
        if (!b) continue;
        mixWaveBuffer(b);
        // Cleared only once the buffer is queued again: until then the callback cannot refill it.
        if (gSink->write(b)) slot.store(nullptr);
    }
}

bool setSoundMuted(bool muted) {
    gSoundMuted = muted;
    return setMusicPaused(muted);
}

void waveDoneCallback(PcmBuffer* buffer) {
    if (gShuttingDown) return;
    PcmBuffer* empty = nullptr;
    if (!gDoneSlots[0].compare_exchange_strong(empty, buffer)) gDoneSlots[1].store(buffer);
}

// ---- mixing

void mixWaveBuffer(PcmBuffer* buffer) {
    SoundVoice* mix[kVoiceCount];
    int count = 0;
    for (SoundVoice* v = gMixHead; v && count < kVoiceCount; v = v->mixNext) mix[count++] = v;

    int16_t* out = buffer->samples;
    for (int frame = 0; frame < kMixFrames; ++frame) {
        float left = 0.0f, right = 0.0f;
        for (int i = 0; i < count; ++i) {
            SoundVoice* v = mix[i];
            // A voice that stopped earlier in this buffer stays silent (and does not end again).
            if (!v->sample || !v->playing) continue;
            if (v->startDelay > 0) {
                --v->startDelay;
                continue;
            }
            if (!reachPlayablePosition(v)) continue;
            const SoundSample* s = v->sample;
            const uint32_t index = v->position >> 8;
            const float value = s->data[index];
            left += value * v->leftGain * v->gain;
            const bool stereo = s->channelCount == 2;
            const float second = stereo && index + 1 < s->data.size() ? s->data[index + 1] : value;
            right += second * v->rightGain * v->gain;
            v->position += v->step * (stereo ? 2 : 1);
        }
        out[frame * 2] = softClip(left);
        out[frame * 2 + 1] = softClip(right);
    }
}

int freeVoiceCount() { return gFreeVoices.count; }
int activeVoiceCount() { return gActiveVoices.count; }
