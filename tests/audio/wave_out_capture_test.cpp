// The Windows wave-output path end to end: with an ALSA default device that writes to a file,
// a known sound played through the mixer and waveOut turns up sample for sample in the capture.
// With no MIDI device the music player reports failure and nothing waits.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "audio/midi_song.h"
#include "audio/music_player.h"
#include "audio/sound_mixer.h"
#include "audio/sound_sample.h"

namespace {
// Environment paths are Unix paths; Wine shows the Unix root as drive Z:.
std::string windowsPath(const char* unixPath) { return std::string(unixPath[0] == '/' ? "Z:" : "") + unixPath; }

std::vector<int16_t> readCapture(const std::string& path) {
    std::vector<int16_t> values;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return values;
    int16_t buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, sizeof buffer[0], 4096, f)) > 0) values.insert(values.end(), buffer, buffer + n);
    std::fclose(f);
    return values;
}

int16_t clipped(int16_t value) { return static_cast<int16_t>(32760.0f * value / (std::abs(value) + 16384.0f)); }

TEST(WaveOutCapture, AKnownSoundReachesTheDeviceSampleForSample) {
    const char* capture = std::getenv("CORVANEL_AUDIO_CAPTURE");
    ASSERT_NE(capture, nullptr) << "the test environment names the ALSA capture file";
    const std::string path = windowsPath(capture);
    std::remove(path.c_str());

    ASSERT_TRUE(initSound()) << "waveOut did not open the ALSA file device";
    std::vector<int16_t> pattern(4000);
    for (size_t i = 0; i < pattern.size(); ++i) pattern[i] = static_cast<int16_t>((i % 40) * 500 - 9000);
    SoundSample sample(pattern, static_cast<uint32_t>(pattern.size() * 2));
    updateSound(0.0f);
    ASSERT_NE(playSample(&sample, false, 1.0f, 1.0f), nullptr);
    for (int i = 0; i < 100; ++i) {  // about a second of the game's updates
        updateSound(0.01f);
        Sleep(10);
    }
    shutdownSound();

    const std::vector<int16_t> out = readCapture(path);
    ASSERT_GT(out.size(), 4000u) << "nothing was captured";
    std::vector<int16_t> expected;
    for (int16_t v : pattern) expected.insert(expected.end(), {clipped(v), clipped(v)});
    bool found = false;
    for (size_t at = 0; !found && at + expected.size() <= out.size(); at += 2)
        found = std::equal(expected.begin(), expected.end(), out.begin() + at);
    EXPECT_TRUE(found) << "the mixed sound is not in the " << out.size() << " captured values";
}

TEST(MidiStreamDevice, WithNoMidiDeviceThePlayerFailsAtOnce) {
    const DWORD start = GetTickCount();
    if (openMusicDevice()) {
        closeMusicDevice();
        GTEST_SKIP() << "this machine has a MIDI output";
    }
    MidiSong song;
    EXPECT_FALSE(gMusicAvailable);
    EXPECT_FALSE(playMusic(&song, true));
    updateMusic(0.1f);
    EXPECT_TRUE(stopMusic());
    EXPECT_FALSE(pauseMusicStream());
    closeMusicDevice();
    EXPECT_LT(GetTickCount() - start, 5000u);
}
}  // namespace
