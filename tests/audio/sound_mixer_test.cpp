// The sound mixer against a recording wave device: golden mixing, voices, delays, fades, mute.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "audio/sound_group.h"
#include "audio/sound_mixer.h"
#include "audio/sound_sample.h"
#include "fake_pcm_sink.h"

namespace {
// The byte length is set to two bytes per value, which makes the sample hold whole 16-bit values.
std::unique_ptr<SoundSample> makeSample(std::vector<int16_t> values) {
    const uint32_t bytes = static_cast<uint32_t>(values.size() * 2);
    return std::make_unique<SoundSample>(std::move(values), bytes);
}

std::unique_ptr<SoundSample> constantSample(int16_t value, size_t count) {
    return makeSample(std::vector<int16_t>(count, value));
}

// Members are built before SetUp runs, so the fake sink is installed when initSound opens the
// device, and TearDown shuts the mixer down while the scope still holds it.
class SoundMixer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(initSound());
        updateSound(0.0f);  // effective group volumes, as the game does at start-up
    }
    void TearDown() override {
        shutdownSound();
        // Mute outlives shutdown and the next initSound, as the refusal test shows, so it is
        // cleared here to keep it from reaching the next test.
        setSoundMuted(false);
    }
    // The device hands back its oldest buffer; the next update mixes and requeues it.
    const std::vector<int16_t>& mixNext() {
        // Returning the oldest buffer first gives the update a free slot to mix into and requeue,
        // so the last written buffer is the one just mixed.
        sink.finishOldest();
        updateSound(0.0f);
        return sink.written.back();
    }
    FakePcmSink sink;
    ScopedPcmSink scope{&sink};
};

// A second initSound on an open device still reports success and leaves the open count at one.
TEST_F(SoundMixer, OpensStereo16BitAt22050AndPreparesBothBuffers) {
    EXPECT_EQ(sink.format.channels, 2);
    EXPECT_EQ(sink.format.samplesPerSecond, 22050u);
    EXPECT_EQ(sink.format.bitsPerSample, 16);
    EXPECT_EQ(sink.prepared, 2);
    EXPECT_TRUE(initSound());  // already open: nothing reopened
    EXPECT_EQ(sink.opens, 1);
    EXPECT_EQ(freeVoiceCount(), kVoiceCount);
}

TEST_F(SoundMixer, GoldenFiguresThroughTheSoftClipper) {
    struct Case {
        int16_t value;
        int voices;
        int16_t expected;
    };
    // Each expected value is 32760·s/(|s|+16384), truncated toward zero; for example 16384 gives
    // 32760·16384/32768 = 16380, and two full-scale voices sum to 65534 before clipping, which
    // gives 26207.
    const Case cases[] = {
        {32767, 1, 21839},  // a single full-scale voice
        {32767, 2, 26207},  // a sum of 65534
        {16384, 1, 16380},
        {-32767, 1, -21839},
        {0, 1, 0},
    };
    for (const Case& c : cases) {
        auto sample = constantSample(c.value, 10000);
        // The third argument is the volume (0 is refused below) and the fourth the pitch.
        for (int i = 0; i < c.voices; ++i) ASSERT_NE(playSample(sample.get(), false, 1.0f, 1.0f), nullptr);
        // The first play queues two zeroed buffers, so this update comes before mixNext hands one
        // back for mixing.
        updateSound(0.0f);
        const std::vector<int16_t>& out = mixNext();
        EXPECT_EQ(out[0], c.expected) << c.value << " x" << c.voices;
        EXPECT_EQ(out[1], c.expected) << "a mono sample sounds the same on both sides";
        // Reopening between cases drops the previous case's voices, which would otherwise add to
        // the next sum.
        shutdownSound();
        ASSERT_TRUE(initSound());
        updateSound(0.0f);
    }
}

TEST_F(SoundMixer, FirstPlayZeroesAndQueuesBothBuffersThenServesSlotsInTurn) {
    auto sample = constantSample(1000, 20000);
    ASSERT_TRUE(sink.writes.empty());
    playSample(sample.get(), false, 1.0f, 1.0f);
    ASSERT_EQ(sink.writes.size(), 2u);
    EXPECT_NE(sink.writes[0], sink.writes[1]);
    for (const std::vector<int16_t>& w : sink.written) EXPECT_EQ(w, std::vector<int16_t>(kMixFrames * 2, 0));
    playSample(sample.get(), false, 1.0f, 1.0f);
    EXPECT_EQ(sink.writes.size(), 2u) << "later plays queue nothing";

    // When both buffers are returned, one update requeues both in the order they came back.
    PcmBuffer* first = sink.writes[0];
    PcmBuffer* second = sink.writes[1];
    sink.finishOldest();
    sink.finishOldest();
    updateSound(0.0f);
    ASSERT_EQ(sink.writes.size(), 4u);
    EXPECT_EQ(sink.writes[2], first);
    EXPECT_EQ(sink.writes[3], second);
    updateSound(0.0f);
    EXPECT_EQ(sink.writes.size(), 4u) << "nothing came back, nothing is queued";
}

TEST_F(SoundMixer, NoInterpolationAtHalfPitch) {
    auto sample = makeSample({100, 200, 300, 400});
    playSample(sample.get(), false, 1.0f, 0.5f);
    updateSound(0.0f);
    const std::vector<int16_t>& out = mixNext();
    // Output is interleaved stereo, so frame f starts at index 2f; at half pitch frames 0 and 1
    // share value a, frames 2 and 3 share b, and frame 8 at index 16 comes after the four values.
    const int16_t a = out[0], b = out[4];
    EXPECT_EQ(out[2], a);
    EXPECT_EQ(out[6], b);
    EXPECT_NE(a, b);
    EXPECT_EQ(out[16], 0) << "four values at half pitch last eight frames";
}

TEST_F(SoundMixer, NonLoopingVoiceStopsAtItsEvenEndAndIsFreedByTheNextUpdate) {
    std::vector<int16_t> values(kMixFrames + 10, 1000);
    auto sample = makeSample(values);
    // The end is counted in whole 16-bit values, so 201 bytes play as 100 values, and position has
    // 256 steps per value, hence 100 × 256.
    sample->byteLength = 2 * 100 + 1;  // odd: rounds down to 100 whole values
    SoundVoice* v = playSample(sample.get(), false, 1.0f, 1.0f);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->endPosition, 100u * 256);
    updateSound(0.0f);
    const std::vector<int16_t>& out = mixNext();
    EXPECT_NE(out[99 * 2], 0);
    EXPECT_EQ(out[100 * 2], 0);
    // The voice stops during the mix but stays on the active list until the next update frees it.
    EXPECT_FALSE(v->playing);
    EXPECT_EQ(activeVoiceCount(), 1);
    updateSound(0.0f);
    EXPECT_EQ(activeVoiceCount(), 0);
    EXPECT_EQ(freeVoiceCount(), kVoiceCount);
}

TEST_F(SoundMixer, StartDelayIsSilentForExactlyThatManyFramesAcrossBuffers) {
    auto sample = constantSample(1000, 20000);
    // The delay runs past one whole buffer, so the first buffer is silent and the second is silent
    // for frames 0 to 4 and sounds from frame 5.
    const uint32_t delay = kMixFrames + 5;
    ASSERT_NE(playSampleEx(sample.get(), false, 1.0f, 1.0f, -1, true, nullptr, delay), nullptr);
    updateSound(0.0f);
    // Copied here because the next mixNext returns a reference into the sink's record of writes.
    const std::vector<int16_t> first = mixNext();
    EXPECT_EQ(first, std::vector<int16_t>(kMixFrames * 2, 0));
    const std::vector<int16_t>& second = mixNext();
    EXPECT_EQ(second[4 * 2], 0);
    EXPECT_NE(second[5 * 2], 0);
}

TEST_F(SoundMixer, RefusesWhatItCannotPlayAndNeverStealsAVoice) {
    auto sample = constantSample(1000, 100000);
    EXPECT_EQ(playSample(nullptr, false, 1.0f, 1.0f), nullptr);
    EXPECT_EQ(playSample(sample.get(), false, 0.0f, 1.0f), nullptr);
    // Two values of this argument are refused; the other plays pass -1.
    EXPECT_EQ(playSampleEx(sample.get(), false, 1.0f, 1.0f, 3, true, nullptr, 0), nullptr);
    EXPECT_EQ(playSampleEx(sample.get(), false, 1.0f, 1.0f, -2, true, nullptr, 0), nullptr);
    EXPECT_EQ(freeVoiceCount(), kVoiceCount);
    std::vector<SoundVoice*> voices;
    // This takes every voice; one more play is refused, and none of the busy voices is restarted,
    // since each is still playing from position 0.
    for (int i = 0; i < kVoiceCount; ++i) voices.push_back(playSample(sample.get(), false, 1.0f, 1.0f));
    for (SoundVoice* v : voices) ASSERT_NE(v, nullptr);
    EXPECT_EQ(playSample(sample.get(), false, 1.0f, 1.0f), nullptr);
    for (SoundVoice* v : voices) {
        EXPECT_TRUE(v->playing);
        EXPECT_EQ(v->position, 0u);
    }
    // Mute set before shutdown still refuses plays after the device is reopened.
    setSoundMuted(true);
    shutdownSound();
    ASSERT_TRUE(initSound());
    EXPECT_EQ(playSample(sample.get(), false, 1.0f, 1.0f), nullptr) << "muted";
}

TEST_F(SoundMixer, GroupVolumesFadeAtOnePerSecondAndClampAtTheTarget) {
    setSoundGroupVolume(kEffectsGroup, 0.5f);
    // The level requested here is stored as master 0.75, and the same shaping sends the fade to
    // 0.5 below toward 0.75.
    EXPECT_FLOAT_EQ(gSoundGroups[kEffectsGroup].master, 0.75f);
    setSoundGroupLevel(kAmbientGroup, 0.0f);
    fadeSoundGroupTo(kAmbientGroup, 1.0f);
    // The fade moves one unit per second: nine 0.1 s updates take the level from 0 to 0.9, and the
    // 0.5 s update that would pass 1.0 stops at 1.0.
    for (int i = 0; i < 9; ++i) updateSound(0.1f);
    EXPECT_NEAR(gSoundGroups[kAmbientGroup].level, 0.9f, 1e-5);
    updateSound(0.5f);
    EXPECT_FLOAT_EQ(gSoundGroups[kAmbientGroup].level, 1.0f);
    fadeSoundGroupTo(kAmbientGroup, 0.5f);  // shaped: 0.75
    // Going down, 0.2 s takes 1.0 to 0.8, and the next 0.2 s would reach 0.6 but stops at the 0.75
    // target.
    updateSound(0.2f);
    EXPECT_NEAR(gSoundGroups[kAmbientGroup].level, 0.8f, 1e-5);
    updateSound(0.2f);
    EXPECT_FLOAT_EQ(gSoundGroups[kAmbientGroup].level, 0.75f);
    EXPECT_FLOAT_EQ(gSoundGroups[kEffectsGroup].effective, 0.75f);

    auto sample = constantSample(16384, 20000);
    playSample(sample.get(), false, 1.0f, 1.0f);
    updateSound(0.0f);
    // The voice is scaled to 16384 × 0.75 = 12288 before clipping, and 12288·32760/28672 comes to
    // exactly 14040.
    EXPECT_EQ(mixNext()[0], 12288 * 32760 / (12288 + 16384)) << "the effective volume scales the voice";
}

TEST_F(SoundMixer, MutedBuffersAreSilentButQueuedAndVoicesResumeWhereTheyStopped) {
    std::vector<int16_t> ramp(3 * kMixFrames);
    // The values run from 1 to 2000 and are never 0, so any sounding frame can be told apart from
    // silence.
    for (size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<int16_t>(i % 2000 + 1);
    auto sample = makeSample(ramp);
    SoundVoice* v = playSample(sample.get(), false, 1.0f, 1.0f);
    updateSound(0.0f);
    mixNext();
    const uint32_t held = v->position;
    setSoundMuted(true);
    updateSound(0.0f);
    // While muted, a zeroed buffer is still written to the device, and the voice does not advance.
    const size_t before = sink.writes.size();
    EXPECT_EQ(mixNext(), std::vector<int16_t>(kMixFrames * 2, 0));
    EXPECT_EQ(sink.writes.size(), before + 1);
    EXPECT_EQ(v->position, held);
    setSoundMuted(false);
    updateSound(0.0f);
    const std::vector<int16_t>& out = mixNext();
    // Shifting position right by 8 gives the value index, so the first frame after unmuting plays
    // the value where the voice was held.
    const float s = static_cast<float>(ramp[held >> 8]);
    EXPECT_EQ(out[0], static_cast<int16_t>(32760.0f * s / (s + 16384.0f)));
}

TEST_F(SoundMixer, StoppedVoiceEndsOnceAndLoopsWrapWithinTheSample) {
    // Kept static so that the captureless lambda, passed as a plain callback, can reach it.
    static int ends;
    ends = 0;
    auto endOnce = [](SoundVoice*, int) { ++ends; };
    auto shortSample = constantSample(1000, 10);
    // Ten values end inside the first mixed buffer, and the callback must fire once even though
    // the stopped voice stays listed until the next update.
    SoundVoice* v = playSampleEx(shortSample.get(), false, 1.0f, 1.0f, -1, false, endOnce, 0);
    updateSound(0.0f);
    mixNext();
    EXPECT_EQ(ends, 1) << "a stopped voice kept on the active list ends only once";
    EXPECT_FALSE(v->playing);

    // A loop whose step is longer than the loop, over an odd byte length, stays inside the data.
    auto looped = makeSample({1, 2, 3});
    // Five bytes hold two whole values, the loop end sits at 2.5 values, and a step of 3.5 values
    // passes that end on every frame.
    looped->byteLength = 5;
    looped->loopEnd = 5 * 128;
    SoundVoice* l = playSample(looped.get(), true, 1.0f, 3.5f);
    updateSound(0.0f);
    const std::vector<int16_t>& out = mixNext();
    EXPECT_TRUE(l->playing);
    // The clipper maps the values 1 and 2 to 1 and 3 (32760·2/16386 truncates to 3); a 0 would
    // mean silence, or a read beyond the data.
    for (int16_t value : out) ASSERT_TRUE(value == 1 || value == 3) << "only the two whole values play";
}

TEST_F(SoundMixer, RefusedWriteIsOfferedAgainAndShutdownIgnoresReturnedBuffers) {
    auto sample = constantSample(1000, 100000);
    // Only the first write is refused, so the first play queues one buffer instead of two.
    sink.failWrites = 1;
    playSample(sample.get(), false, 1.0f, 1.0f);
    ASSERT_EQ(sink.writes.size(), 1u);
    updateSound(0.0f);
    EXPECT_EQ(sink.writes.size(), 2u) << "the buffer the device refused is queued at the next update";
    EXPECT_NE(sink.writes[0], sink.writes[1]);

    shutdownSound();
    // Shutdown resets the device, unprepares both buffers and closes it once.
    EXPECT_EQ(sink.resets, 1);
    EXPECT_EQ(sink.prepared, 0);
    EXPECT_EQ(sink.closes, 1);
    EXPECT_FALSE(gSoundAvailable);
    ASSERT_TRUE(initSound());
    updateSound(0.0f);
    // Buffers the device returned during the reset are not requeued after reopening, so the write
    // count stays at 2.
    EXPECT_EQ(sink.writes.size(), 2u) << "buffers returned during the reset were not recorded";
}

TEST(SoundMixerDevice, FailuresLeaveEverythingClosed) {
    struct Case {
        int devices;
        bool failOpen;
        bool failPrepare;
        int opens, closes;
    };
    // With no device nothing is opened; when open fails there is nothing to close; when prepare
    // fails the opened device is closed once.
    const Case cases[] = {{0, false, false, 0, 0}, {1, true, false, 1, 0}, {1, false, true, 1, 1}};
    for (const Case& c : cases) {
        FakePcmSink sink;
        ScopedPcmSink scope(&sink);
        sink.devices = c.devices;
        sink.failOpen = c.failOpen;
        sink.failPrepare = c.failPrepare;
        EXPECT_FALSE(initSound());
        EXPECT_FALSE(gSoundAvailable);
        EXPECT_EQ(sink.opens, c.opens);
        EXPECT_EQ(sink.closes, c.closes);
        auto sample = constantSample(1, 10);
        // After a failed init, play is refused and update can still be called.
        EXPECT_EQ(playSample(sample.get(), false, 1.0f, 1.0f), nullptr);
        updateSound(0.1f);
    }
}
}  // namespace
