// The music player's state machine against a recording MIDI stream output.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>

#include "audio/midi_song.h"
#include "audio/music_player.h"
#include "fake_midi_stream_sink.h"
#include "fake_time_source.h"

namespace {
// Builds a song without parsing: each buffer is one zeroed 12-byte slot in events. Buffers point
// into events, so events must not be resized afterwards. Volume factors of 1 leave volume messages
// unscaled.
std::unique_ptr<MidiSong> buildSong(int bufferCount, uint32_t tempo) {
    auto song = std::make_unique<MidiSong>();
    song->division = 96;
    song->tempo = tempo;
    song->events.resize(12 * bufferCount);
    for (int i = 0; i < bufferCount; ++i) song->buffers.push_back({song->events.data() + 12 * i, 12});
    for (float& f : song->channelVolumes) f = 1.0f;
    return song;
}

class MusicPlayer : public ::testing::Test {
protected:
    // The player keeps its settings in globals that persist across tests, so each test resets
    // them. sinkScope is constructed with the fixture, before SetUp, so openMusicDevice finds the
    // fake sink.
    void SetUp() override {
        setMusicVolume(1.0f);
        setMusicLevel(1.0f);
        setMusicTempo(kDefaultMidiTempo);
        setMusicPaused(false);
        ASSERT_TRUE(openMusicDevice());
    }
    void TearDown() override {
        closeMusicDevice();
        setMusicPaused(false);
    }
    // Songs outlive the player's use of them, as the game's do.
    MidiSong* makeSong(int bufferCount, uint32_t tempo = kDefaultMidiTempo) {
        songs.push_back(buildSong(bufferCount, tempo));
        return songs.back().get();
    }
    // Members are destroyed in reverse order: sinkScope, sink, timeScope, time, then songs. The
    // songs therefore outlive the sink and the time source.
    std::vector<std::unique_ptr<MidiSong>> songs;
    FakeTimeSource time;
    ScopedFakeTime timeScope{time};
    FakeMidiStreamSink sink;
    ScopedMidiStreamSink sinkScope{&sink};
};

// The division comes from the song and the tempo 600000 is sent to the stream. One restart shows
// the stream is started once, after all three buffers are queued.
TEST_F(MusicPlayer, QueuesEveryBufferAndStartsTheStream) {
    auto song = makeSong(3, 600000);
    ASSERT_TRUE(playMusic(song, false));
    EXPECT_EQ(sink.division, 96);
    ASSERT_EQ(sink.queued.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(sink.queued[i]->data, song->buffers[i].data);
    EXPECT_EQ(sink.tempos.back(), 600000u);
    EXPECT_EQ(sink.restarts, 1);
    EXPECT_TRUE(isMusicPlaying());
    EXPECT_EQ(currentMusic(), song);
}

// Each case sets one condition under which playMusic refuses. TearDown and SetUp between cases
// restore volume, fade, pause state and device.
TEST_F(MusicPlayer, RefusalsChangeNothing) {
    auto song = makeSong(2);
    struct Case {
        const char* what;
        void (*arrange)();
        bool nullSong;
    };
    const Case cases[] = {
        {"master volume 0", [] { setMusicVolume(0.0f); }, false},
        {"fade target 0", [] { fadeMusicTo(0.0f); }, false},
        {"paused", [] { setMusicPaused(true); }, false},
        {"no device", [] { closeMusicDevice(); }, false},
        {"null song", [] {}, true},
    };
    for (const Case& c : cases) {
        c.arrange();
        EXPECT_FALSE(playMusic(c.nullSong ? nullptr : song, true)) << c.what;
        EXPECT_TRUE(sink.queued.empty()) << c.what;
        EXPECT_EQ(currentMusic(), nullptr) << c.what;
        TearDown();
        SetUp();
    }
}

// The ramp moves 1000 per update: 500000 drops to 490000 after 10 updates. The update that replays
// the looping song takes one more step, to 489000.
TEST_F(MusicPlayer, LoopingSongReplaysAtTheTempoInForceAndAnEndedSongIsForgotten) {
    auto song = makeSong(2);
    ASSERT_TRUE(playMusic(song, true));
    rampMusicTempo(400000);
    for (int i = 0; i < 10; ++i) updateMusic(0.01f);
    EXPECT_EQ(currentMusicTempo(), 490000u);
    sink.returnAll();  // the song has played out
    updateMusic(0.01f);
    EXPECT_EQ(sink.queued.size(), 2u) << "replayed";
    EXPECT_EQ(sink.restarts, 2);
    EXPECT_EQ(currentMusicTempo(), 489000u);
    updateMusic(0.01f);
    EXPECT_EQ(currentMusicTempo(), 489000u) << "the ramp stopped where the song ended";

    auto once = makeSong(1);
    ASSERT_TRUE(playMusic(once, false));
    sink.returnAll();
    updateMusic(0.01f);
    EXPECT_EQ(currentMusic(), nullptr);
    EXPECT_TRUE(sink.queued.empty());
}

// 500000 down to 375000 is 125 steps of 1000: 376000 after 124 updates, 375000 on the 125th, then
// it holds. The tempo is sent on all 126 updates, even when unchanged.
TEST_F(MusicPlayer, TempoRampTakesOneStepPerCallAndIsSetEveryCall) {
    auto song = makeSong(1);
    ASSERT_TRUE(playMusic(song, false));
    rampMusicTempo(375000);
    const size_t before = sink.tempos.size();
    for (int i = 0; i < 124; ++i) updateMusic(0.01f);
    EXPECT_EQ(currentMusicTempo(), 376000u);
    updateMusic(0.01f);
    EXPECT_EQ(currentMusicTempo(), 375000u);
    updateMusic(0.01f);
    EXPECT_EQ(currentMusicTempo(), 375000u);
    EXPECT_EQ(sink.tempos.size(), before + 126);
}

// Eight updates with no elapsed time give exactly 16 messages, one volume controller per channel
// 0..15. Channel 0 at factor 0.5 gives 63 from 127. Channel 1 at 100/127 gives about 100, allowing
// 1 for rounding. Channel 15 at factor 1 stays at 127.
TEST_F(MusicPlayer, VolumeSendsEveryEighthUpdateScaledByTheSongsFactors) {
    auto song = makeSong(1);
    song->channelVolumes[0] = 0.5f;
    song->channelVolumes[1] = 100.0f / 127.0f;
    ASSERT_TRUE(playMusic(song, false));
    for (int i = 0; i < 8; ++i) updateMusic(0.0f);
    ASSERT_EQ(sink.messages.size(), 16u);
    EXPECT_EQ(sink.messages[0], 0xB0u | (7u << 8) | (63u << 16));
    EXPECT_EQ(sink.messages[15], 0xBFu | (7u << 8) | (127u << 16));
    const uint32_t second = sink.messages[1];
    EXPECT_EQ(second & 0xFFFF, 0x07B1u);
    EXPECT_NEAR(static_cast<int>(second >> 16), 100, 1);
}

TEST_F(MusicPlayer, FadeOutAndZeroMasterStopAndForgetTheSong) {
    auto song = makeSong(2);
    ASSERT_TRUE(playMusic(song, true));
    fadeMusicTo(0.0f);
    // The fade level drops by the elapsed time: 1 becomes 0.75, 0.5, 0.25. The fourth update
    // reaches 0 and stops the song.
    for (int i = 0; i < 3; ++i) updateMusic(0.25f);
    EXPECT_FLOAT_EQ(musicFadeLevel(), 0.25f);
    EXPECT_EQ(currentMusic(), song);
    updateMusic(0.25f);
    EXPECT_EQ(currentMusic(), nullptr);
    EXPECT_FALSE(isMusicPlaying());
    // 0 prepared headers shows that stopping released every buffer.
    EXPECT_EQ(sink.prepared, 0);

    // Restores the music level so the next playMusic is not refused.
    setMusicLevel(1.0f);
    ASSERT_TRUE(playMusic(song, true));
    setMusicVolume(0.0f);
    updateMusic(0.01f);
    EXPECT_EQ(currentMusic(), nullptr);
}

// Pausing keeps a looping song and queues nothing while paused. After unpausing, the next update
// queues it again from buffer 0. A song that does not loop is forgotten on the first update while
// paused.
TEST_F(MusicPlayer, MutingKeepsALoopingSongForItsRestartAndForgetsAnother) {
    auto song = makeSong(2);
    ASSERT_TRUE(playMusic(song, true));
    EXPECT_TRUE(setMusicPaused(true));
    EXPECT_FALSE(isMusicPlaying());
    EXPECT_EQ(currentMusic(), song);
    updateMusic(0.01f);
    EXPECT_TRUE(sink.queued.empty()) << "waits while paused";
    EXPECT_TRUE(setMusicPaused(true)) << "already paused";
    setMusicPaused(false);
    updateMusic(0.01f);
    EXPECT_EQ(sink.queued.size(), 2u) << "restarted from its beginning";
    EXPECT_EQ(sink.queued[0]->data, song->buffers[0].data);

    auto once = makeSong(1);
    ASSERT_TRUE(playMusic(once, false));
    setMusicPaused(true);
    updateMusic(0.01f);
    EXPECT_EQ(currentMusic(), nullptr);
}

// With no song, setMusicPaused(true) returns false but still sets gMusicPaused, so later songs are
// refused.
TEST_F(MusicPlayer, PausingWithNoSongStillRefusesLaterSongs) {
    EXPECT_FALSE(setMusicPaused(true));
    EXPECT_TRUE(gMusicPaused);
    auto song = makeSong(1);
    EXPECT_FALSE(playMusic(song, true));
}

// pauseMusicStream pauses the device and keeps its queued buffers. An update while paused neither
// queues again nor forgets the song.
TEST_F(MusicPlayer, StreamPauseHoldsTheSongsPlace) {
    auto song = makeSong(2);
    ASSERT_TRUE(playMusic(song, true));
    EXPECT_TRUE(pauseMusicStream());
    updateMusic(0.01f);
    EXPECT_EQ(sink.queued.size(), 2u);
    EXPECT_TRUE(resumeMusicStream());
    EXPECT_EQ(sink.pauses, 1);
    EXPECT_EQ(currentMusic(), song);
}

// For each failure point, playMusic returns false after releasing whatever it had prepared or
// queued. The looping song is then retried by the next update, which queues all four buffers.
TEST_F(MusicPlayer, FailuresPartWayTakeBackWhatWasQueuedAndNothingHangs) {
    struct Case {
        const char* what;
        int failPrepareAt, failQueueAt;
        bool failRestart;
    };
    const Case cases[] = {
        {"queue fails at the third buffer", -1, 2, false},
        {"prepare fails at the third buffer", 2, -1, false},
        {"queue fails at the first buffer", -1, 0, false},
        {"restart fails", -1, -1, true},
    };
    for (const Case& c : cases) {
        sink.failPrepareAt = c.failPrepareAt;
        sink.failQueueAt = c.failQueueAt;
        sink.failRestart = c.failRestart;
        auto song = makeSong(4);
        EXPECT_FALSE(playMusic(song, true)) << c.what;
        EXPECT_TRUE(sink.queued.empty()) << c.what;
        EXPECT_EQ(sink.prepared, 0) << c.what;
        EXPECT_FALSE(isMusicPlaying()) << c.what;
        sink.failRestart = false;
        updateMusic(0.01f);  // treated as ended: a looping song is tried again
        EXPECT_EQ(sink.queued.size(), 4u) << c.what;
        EXPECT_TRUE(stopMusic()) << c.what;
        // No sleeps were needed, because this fake returns its buffers as soon as it is stopped.
        EXPECT_TRUE(time.sleeps.empty()) << c.what;
        TearDown();
        // TearDown closes the device with the old fake first; then a fresh fake resets every
        // counter and fail knob, and SetUp reopens with it.
        sink = FakeMidiStreamSink();
        SetUp();
    }
}

// With buffers held on stop, stopMusic sleeps for a total between 1000 and 5000 in the time
// source's units, then gives up and returns false. Once the buffers come back, a second stop
// succeeds.
TEST_F(MusicPlayer, ADeviceThatKeepsItsBuffersIsGivenUpOnAfterABoundedWait) {
    auto song = makeSong(2);
    ASSERT_TRUE(playMusic(song, false));
    sink.keepBuffersOnStop = true;
    EXPECT_FALSE(stopMusic());
    const int waited = std::accumulate(time.sleeps.begin(), time.sleeps.end(), 0);
    EXPECT_GE(waited, 1000);
    EXPECT_LE(waited, 5000);
    sink.keepBuffersOnStop = false;
    sink.returnAll();
    EXPECT_TRUE(stopMusic());
}

// A second open while already open returns true without opening the sink again. Closing clears
// gMusicAvailable. Zero devices or a failing open make openMusicDevice return false.
TEST(MusicDevice, AStreamNeverPlayedIsClosedAndNeverOpenedTwice) {
    FakeMidiStreamSink sink;
    ScopedMidiStreamSink scope(&sink);
    ASSERT_TRUE(openMusicDevice());
    EXPECT_TRUE(openMusicDevice());
    EXPECT_EQ(sink.opens, 1);
    closeMusicDevice();
    EXPECT_EQ(sink.closes, 1);
    EXPECT_FALSE(gMusicAvailable);

    sink.devices = 0;
    EXPECT_FALSE(openMusicDevice());
    sink.devices = 1;
    sink.failOpen = true;
    EXPECT_FALSE(openMusicDevice());
    updateMusic(0.1f);  // does nothing without a stream
}
}  // namespace
