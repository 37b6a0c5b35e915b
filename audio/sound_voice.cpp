// Voice start-up and the voice lists.
#include "audio/sound_voice.h"

#include <algorithm>

#include "audio/sound_group.h"
#include "audio/sound_sample.h"

namespace {
// 24.8 positions hold at most 2^24 values; longer samples play their first 2^24 - 1 values.
constexpr uint32_t kMaxValues = 0xFFFFFF;
}  // namespace

void SoundVoice::start(SoundSample* s, bool looping, float playVolume, float playPitch) {
    const uint32_t channels = s->channelCount == 2 ? 2 : 1;
    // The playable length is the smallest of the byte length in values, the values actually held
    // and the 24.8 limit.
    uint32_t values = std::min<uint32_t>({s->byteLength / 2, static_cast<uint32_t>(s->data.size()), kMaxValues});
    // A stereo sample with 501 values plays 500, so every left value has its right.
    values -= values % channels;  // a stereo read never passes the last value
    position = 0;
    // For example, 500 values give an end of 128000.
    endPosition = values * 256;
    startDelay = 0;
    loop = looping;
    sample = s;
    volume = playVolume * s->volume;
    // A pitch of 1.0 for both play and sample gives 256, one value per output frame per channel;
    // 0.5 gives 128.
    step = static_cast<int32_t>(playPitch * s->pitch * 256.0f);
    leftGain = rightGain = 1.0f;
    // Null for a group outside the table; playSampleEx then replaces this with the group it chose.
    groupVolume = isSoundGroup(s->group) ? &gSoundGroups[s->group].effective : nullptr;
}

// The mix links are cleared too, so a voice never keeps a stale mix neighbour.
void VoiceList::pushFront(SoundVoice* v) {
    v->mixPrevious = v->mixNext = nullptr;
    v->listPrevious = nullptr;
    v->listNext = head;
    if (head) head->listPrevious = v;
    head = v;
    ++count;
}

SoundVoice* VoiceList::popFront() {
    SoundVoice* v = head;
    if (v) remove(v);
    return v;
}

// v must be on this list; removing the head moves head to its successor.
void VoiceList::remove(SoundVoice* v) {
    if (v->listPrevious) v->listPrevious->listNext = v->listNext;
    else head = v->listNext;
    if (v->listNext) v->listNext->listPrevious = v->listPrevious;
    v->listPrevious = v->listNext = nullptr;
    --count;
}

void VoiceList::clear() {
    while (SoundVoice* v = popFront()) delete v;
}
