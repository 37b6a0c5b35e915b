// The music player. Contents: state; device; play and stop; controls; updateMusic; pausing.
//
// The stream callback only counts returned buffers. Every wait for them is bounded, so a device
// that keeps a buffer cannot hang the game thread.
#include "audio/music_player.h"

#include <atomic>
#include <vector>

#include "audio/midi_song.h"
#include "audio/midi_stream_sink.h"
#include "audio/volume_curve.h"
#include "core/time_source.h"

bool gMusicAvailable = false;
bool gMusicPaused = false;

namespace {
// ---- state
constexpr uint32_t kTempoRampStep = 1000;  // per updateMusic call
constexpr float kFadeRate = 1.0f;          // per second
constexpr int kVolumeSendInterval = 8;     // updates between channel volume sends
constexpr int kReturnPollMs = 5;
constexpr int kReturnWaitLimitMs = 2000;   // a device that keeps buffers longer is given up on

MidiStreamSink* gSink = nullptr;
bool gStreamOpen = false;
std::vector<MidiStreamHeader> gHeaders;  // one per buffer of the song being played
MidiSong* gSong = nullptr;
bool gLoop = false;
std::atomic<int> gQueued{0};
uint32_t gCurrentTempo = kDefaultMidiTempo;
uint32_t gTargetTempo = kDefaultMidiTempo;
float gMasterVolume = 1.0f;
float gFadeLevel = 1.0f;
float gFadeTarget = 1.0f;
int gVolumeSendCounter = 0;

// Waits, in short sleeps, until the device has returned every queued buffer.
bool waitForReturnedBuffers() {
    for (int waited = 0; gQueued.load() > 0; waited += kReturnPollMs) {
        if (waited >= kReturnWaitLimitMs) return false;
        currentTimeSource()->sleep(kReturnPollMs);
    }
    gQueued = 0;
    return true;
}

// Unprepares the first count headers that hold data; false when the device refuses one.
bool unprepareHeaders(uint32_t count) {
    bool ok = true;
    for (uint32_t i = 0; i < count && i < gHeaders.size(); ++i) {
        MidiStreamHeader& h = gHeaders[i];
        if (!h.data) continue;
        if (gSink->unprepare(&h)) h.data = nullptr;
        else ok = false;
    }
    return ok;
}

// After a failed start: takes back the queued buffers and the headers, counting nothing queued.
void abandonQueuedBuffers(uint32_t queued, uint32_t prepared) {
    if (queued > 0) {
        gQueued = static_cast<int>(queued);
        gSink->stop();
        waitForReturnedBuffers();
    }
    unprepareHeaders(prepared);
    gQueued = 0;
}
}  // namespace

// ---- device

bool openMusicDevice() {
    if (gStreamOpen) return gMusicAvailable;
    gSink = currentMidiStreamSink();
    if (gSink->deviceCount() > 0 && gSink->open(midiDoneCallback)) {
        gStreamOpen = true;
        gMusicAvailable = true;
    }
    return gMusicAvailable;
}

void closeMusicDevice() {
    // Gated on the stream, not on the headers, so a stream never played is closed too.
    if (!gStreamOpen) return;
    stopMusic();
    gSink->close();
    gHeaders.clear();
    gHeaders.shrink_to_fit();
    gStreamOpen = false;
    gMusicAvailable = false;
}

// ---- play and stop

bool playMusic(MidiSong* song, bool loop) {
    if (!gMusicAvailable || gMusicPaused || !song || gMasterVolume == 0.0f || gFadeTarget == 0.0f) return false;
    // Headers the device still holds must not be reused.
    if (!stopMusic()) return false;
    gSong = song;
    const uint32_t count = song->bufferCount();
    if (gHeaders.size() < count) gHeaders.resize(count);
    for (uint32_t i = 0; i < count; ++i) gHeaders[i] = {};
    gLoop = loop;
    gCurrentTempo = gTargetTempo = song->tempo;
    gSink->setTimeDivision(song->division);
    for (uint32_t i = 0; i < count; ++i) {
        MidiStreamHeader& h = gHeaders[i];
        h = {song->buffers[i].data, song->buffers[i].byteLength, song->buffers[i].byteLength, nullptr};
        if (!gSink->prepare(&h)) {
            h.data = nullptr;
            abandonQueuedBuffers(i, i);
            return false;
        }
        if (!gSink->queue(&h)) {
            abandonQueuedBuffers(i, i + 1);
            return false;
        }
    }
    gSink->setTempo(gCurrentTempo);
    gQueued = static_cast<int>(count);
    if (!gSink->restart()) {
        abandonQueuedBuffers(count, count);
        return false;
    }
    return true;
}

bool stopMusic() {
    if (!gSong) return true;
    if (!gSink->stop()) return false;
    if (!waitForReturnedBuffers()) return false;
    if (!unprepareHeaders(static_cast<uint32_t>(gHeaders.size()))) return false;
    gSong = nullptr;
    return true;
}

bool isMusicPlaying() { return gQueued.load() != 0; }

bool pauseMusicStream() { return gStreamOpen && gSink->pause(); }

bool resumeMusicStream() { return gStreamOpen && gSink->restart(); }

// ---- controls

void setMusicVolume(float x) { gMasterVolume = shapeVolume(x); }

void setMusicLevel(float x) { gFadeLevel = gFadeTarget = shapeVolume(x); }

void fadeMusicTo(float x) { gFadeTarget = shapeVolume(x); }

void setMusicTempo(uint32_t t) { gCurrentTempo = gTargetTempo = t; }

void rampMusicTempo(uint32_t t) { gTargetTempo = t; }

void sendMidiChannelVolumes(float level) {
    if (!gMusicAvailable || !gStreamOpen) return;
    for (uint32_t c = 0; c < kMidiChannels; ++c) {
        float v = gMasterVolume * level * 127.0f;
        if (gSong) v *= gSong->channelVolumes[c];
        const uint32_t value = static_cast<uint32_t>(v) & 0x7F;
        gSink->shortMessage((0xB0 | c) | (7u << 8) | (value << 16));
    }
}

void midiDoneCallback() { gQueued.fetch_sub(1); }

// ---- updateMusic

void updateMusic(float seconds) {
    if (!gMusicAvailable) return;
    if (gCurrentTempo < gTargetTempo) {
        gCurrentTempo = gTargetTempo - gCurrentTempo > kTempoRampStep ? gCurrentTempo + kTempoRampStep : gTargetTempo;
    } else if (gCurrentTempo > gTargetTempo) {
        gCurrentTempo = gCurrentTempo - gTargetTempo > kTempoRampStep ? gCurrentTempo - kTempoRampStep : gTargetTempo;
    }
    if (gFadeLevel < gFadeTarget) {
        gFadeLevel += kFadeRate * seconds;
        if (gFadeLevel > gFadeTarget) gFadeLevel = gFadeTarget;
    } else if (gFadeLevel > gFadeTarget) {
        gFadeLevel -= kFadeRate * seconds;
        if (gFadeLevel < gFadeTarget) gFadeLevel = gFadeTarget;
    }
    if (gQueued.load() > 0) {
        gSink->setTempo(gCurrentTempo);
        ++gVolumeSendCounter;
        if (gMasterVolume == 0.0f || (gFadeLevel == 0.0f && gFadeTarget == 0.0f)) stopMusic();
        else if (gVolumeSendCounter % kVolumeSendInterval == 0) sendMidiChannelVolumes(gFadeLevel);
    } else if (gSong) {
        if (!gLoop) {
            stopMusic();
        } else if (!gMusicPaused) {
            // The replay starts at the tempo in force when the song ended (a ramp stops there).
            const uint32_t tempo = gCurrentTempo;
            playMusic(gSong, true);
            gCurrentTempo = gTargetTempo = tempo;
        }
    }
}

// ---- pausing

bool setMusicPaused(bool paused) {
    if (!paused) {
        gMusicPaused = false;
        return false;
    }
    if (gMusicPaused) return true;
    // Set even with no song, so that a song started later is refused while muted.
    gMusicPaused = true;
    if (!gSong) return false;
    MidiSong* kept = gSong;
    const bool stopped = stopMusic();
    gSong = kept;  // stays current with its loop flag
    return stopped;
}

MidiSong* currentMusic() { return gSong; }
uint32_t currentMusicTempo() { return gCurrentTempo; }
float musicFadeLevel() { return gFadeLevel; }
