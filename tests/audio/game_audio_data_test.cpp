// Every sound and song the data build makes loads through the game's own readers, read the way the
// game reads its archive: the songs first, then the sounds, all from one memory stream.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/midi_reader.h"
#include "audio/midi_song.h"
#include "audio/sound_sample.h"
#include "audio/wave_loader.h"
#include "core/file_stream.h"
#include "core/memory_stream.h"

namespace {
// Reads the whole file through the game's file stream, sized as end minus origin. It returns an
// empty vector when the file cannot be opened, which the test reports as a missing file.
std::vector<char> readFile(const std::string& path) {
    std::unique_ptr<FileStream> f(openFileStream(path.c_str(), false));
    if (!f) return {};
    std::vector<char> bytes(f->end - f->origin);
    f->read(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

// Splits a '|'-separated list: "a|b" gives {"a", "b"}, an empty string gives one empty entry, and
// a trailing '|' gives an empty last entry.
std::vector<std::string> split(const std::string& list) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t at; (at = list.find('|', start)) != std::string::npos; start = at + 1) out.push_back(list.substr(start, at - start));
    out.push_back(list.substr(start));
    return out;
}

TEST(GameAudioData, FiveSongsThenNineSoundsLoadFromOneStream) {
    const std::vector<std::string> songs = split(CORVANEL_SONG_FILES);
    const std::vector<std::string> sounds = split(CORVANEL_SOUND_FILES);
    ASSERT_EQ(songs.size(), 5u);
    ASSERT_EQ(sounds.size(), 9u);
    std::vector<char> archive;
    std::vector<int> offsets;
    // Songs are appended before sounds, so offsets 0..4 belong to songs and 5..13 to sounds. Both
    // loops below rely on this order.
    for (const std::vector<std::string>* list : {&songs, &sounds}) {
        for (const std::string& path : *list) {
            const std::vector<char> bytes = readFile(path);
            ASSERT_FALSE(bytes.empty()) << path;
            offsets.push_back(static_cast<int>(archive.size()));
            archive.insert(archive.end(), bytes.begin(), bytes.end());
        }
    }
    MemoryStream stream(archive.data(), 0, static_cast<int>(archive.size()));
    // Each load starts with a seek to its recorded offset. A reader that consumes more or less
    // than its own file therefore does not shift the next one.
    for (size_t i = 0; i < songs.size(); ++i) {
        stream.seek(offsets[i]);
        std::unique_ptr<MidiSong> song(loadMidiSong(stream));
        ASSERT_NE(song, nullptr) << songs[i];
        EXPECT_GT(song->bufferCount(), 0u) << songs[i];
        // Every song the data build produces is expected at 96 ticks per quarter note.
        EXPECT_EQ(song->division, 96) << songs[i];
    }
    for (size_t i = 0; i < sounds.size(); ++i) {
        stream.seek(offsets[songs.size() + i]);
        std::unique_ptr<SoundSample> sound(loadSoundSample(stream));
        ASSERT_NE(sound, nullptr) << sounds[i];
        // A length above 200 bytes rules out a sample that loads with almost no data.
        EXPECT_GT(sound->byteLength, 200u) << sounds[i];
        EXPECT_EQ(sound->channelCount, 1);
    }
}
}  // namespace
