// corvanel-tool song: writes one of the game's songs as a Standard MIDI File from a score in data/songs.
//
// A score, one statement a line ('#' after a space or at the start of a line starts a comment):
//   tempo BPM                          quarter notes per minute, the song's only tempo
//   instrument CHANNEL PROGRAM VOLUME  General MIDI program and channel volume (0..127)
//   play CHANNEL VELOCITY: TOKENS      notes appended to that channel's part
// A token is a note (C4 is middle C; # and b allowed), notes joined by '+' for a chord, or r for a
// rest, with an optional *N length in eighth notes (default 1; N may be a fraction).
// Only events the game's reader accepts are written: a status byte on every event, one tempo,
// one volume per channel at the start.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "audio/midi_reader.h"
#include "audio/midi_song.h"
#include "core/memory_stream.h"
#include "tools/file_bytes.h"
#include "tools/tool_command.h"
#include "tools/song_score.h"

namespace {
constexpr int kDivision = 96;  // ticks per quarter note
constexpr int kTicksPerEighth = kDivision / 2;

struct Event {
    uint32_t tick;
    int order;  // at one tick: note-offs before note-ons
    std::vector<uint8_t> bytes;
};

struct Part {
    int program = 0;
    int volume = 100;
    uint32_t tick = 0;  // where the next token starts
    std::vector<Event> events;
};

struct Score {
    int bpm = 120;
    std::map<int, Part> parts;
};

bool parseNote(const std::string& name, int& key) {
    static const int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.empty() || name[0] < 'A' || name[0] > 'G') return false;
    size_t at = 1;
    int k = kSteps[name[0] - 'A'];
    if (at < name.size() && name[at] == '#') ++k, ++at;
    else if (at < name.size() && name[at] == 'b') --k, ++at;
    if (at >= name.size()) return false;
    int octave;
    try {
        octave = std::stoi(name.substr(at));
    } catch (...) {
        return false;
    }
    if (octave < -1 || octave > 9) return false;  // beyond MIDI's keys (and kept from overflowing)
    key = k + 12 * (octave + 1);
    return key >= 0 && key <= 127;
}

bool playTokens(Part& part, int channel, int velocity, std::istream& tokens, std::string& error) {
    std::string token;
    while (tokens >> token) {
        double eighths = 1.0;
        const size_t star = token.find('*');
        if (star != std::string::npos) {
            eighths = std::atof(token.c_str() + star + 1);
            token.resize(star);
        }
        const uint32_t length = static_cast<uint32_t>(std::lround(eighths * kTicksPerEighth));
        if (length == 0) return error = "a zero length", false;
        if (token != "r") {
            std::stringstream chord(token);
            std::string name;
            while (std::getline(chord, name, '+')) {
                int key;
                if (!parseNote(name, key)) return error = "not a note: " + name, false;
                const uint8_t k = static_cast<uint8_t>(key), v = static_cast<uint8_t>(velocity);
                part.events.push_back({part.tick, 1, {static_cast<uint8_t>(0x90 | channel), k, v}});
                // Released a little early so repeated notes are heard apart.
                part.events.push_back({part.tick + length - length / 8, 0, {static_cast<uint8_t>(0x80 | channel), k, 0}});
            }
        }
        part.tick += length;
    }
    return true;
}

// A sharp such as F#4 is not a comment: comments start at a '#' with a space or nothing before it.
std::string withoutComment(const std::string& line) {
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) return line.substr(0, i);
    return line;
}

bool parseScore(std::istream& in, Score& score, std::string& error) {
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = withoutComment(line);
        std::istringstream words(line);
        std::string kind;
        if (!(words >> kind)) continue;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (kind == "tempo") {
            if (!(words >> score.bpm) || score.bpm < 20 || score.bpm > 300) return error = where + "tempo 20..300", false;
        } else if (kind == "instrument") {
            int channel, program, volume;
            if (!(words >> channel >> program >> volume) || channel < 0 || channel > 15 || program < 0 ||
                program > 127 || volume < 1 || volume > 127)
                return error = where + "instrument CHANNEL PROGRAM VOLUME", false;
            score.parts[channel].program = program;
            score.parts[channel].volume = volume;
        } else if (kind == "play") {
            int channel, velocity;
            char colon;
            if (!(words >> channel >> velocity >> colon) || colon != ':' || !score.parts.count(channel) || velocity < 1 ||
                velocity > 127)
                return error = where + "play CHANNEL VELOCITY: after its instrument line", false;
            if (!playTokens(score.parts[channel], channel, velocity, words, error)) return error = where + error, false;
        } else {
            return error = where + "unknown statement '" + kind + "'", false;
        }
    }
    if (score.parts.empty()) return error = "no parts", false;
    return true;
}

void put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void putVarLength(std::vector<uint8_t>& out, uint32_t v) {
    uint8_t bytes[5];
    int n = 0;
    do bytes[n++] = v & 0x7F;
    while (v >>= 7);
    while (n-- > 0) out.push_back(static_cast<uint8_t>(bytes[n] | (n ? 0x80 : 0)));
}

std::vector<uint8_t> trackChunk(std::vector<Event> events) {
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return a.tick != b.tick ? a.tick < b.tick : a.order < b.order; });
    std::vector<uint8_t> body;
    uint32_t last = 0;
    for (const Event& e : events) {
        putVarLength(body, e.tick - last);
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
        last = e.tick;
    }
    body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
    std::vector<uint8_t> chunk = {'M', 'T', 'r', 'k'};
    put(chunk, static_cast<uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

std::vector<uint8_t> midiFile(const Score& score) {
    std::vector<uint8_t> out = {'M', 'T', 'h', 'd'};
    put(out, 6, 4);
    put(out, 1, 2);
    put(out, static_cast<uint32_t>(score.parts.size() + 1), 2);
    put(out, kDivision, 2);
    const uint32_t tempo = static_cast<uint32_t>(60000000 / score.bpm);
    std::vector<Event> conductor = {
        {0, 0, {0xFF, 0x58, 0x04, 4, 2, 24, 8}},
        {0, 0, {0xFF, 0x51, 0x03, static_cast<uint8_t>(tempo >> 16), static_cast<uint8_t>(tempo >> 8),
                static_cast<uint8_t>(tempo)}},
    };
    const std::vector<uint8_t> first = trackChunk(conductor);
    out.insert(out.end(), first.begin(), first.end());
    for (const auto& [channel, part] : score.parts) {
        std::vector<Event> events = part.events;
        const uint8_t c = static_cast<uint8_t>(channel);
        events.push_back({0, -2, {static_cast<uint8_t>(0xC0 | c), static_cast<uint8_t>(part.program)}});
        events.push_back({0, -1, {static_cast<uint8_t>(0xB0 | c), 7, static_cast<uint8_t>(part.volume)}});
        const std::vector<uint8_t> chunk = trackChunk(events);
        out.insert(out.end(), chunk.begin(), chunk.end());
    }
    return out;
}

int runSong(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: corvanel-tool song SCORE OUT.mid\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "song: cannot read %s\n", argv[1]);
        return 1;
    }
    Score score;
    std::string error;
    if (!parseScore(in, score, error)) {
        std::fprintf(stderr, "song: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::vector<uint8_t> file = midiFile(score);
    MemoryStream check(reinterpret_cast<char*>(file.data()), 0, static_cast<int>(file.size()));
    MidiSong* loaded = loadMidiSong(check);
    if (!loaded) {
        std::fprintf(stderr, "song: %s: the result does not load\n", argv[1]);
        return 1;
    }
    delete loaded;
    if (!writeFileBytes(argv[2], file)) {
        std::fprintf(stderr, "song: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
}  // namespace

const ToolCommand kSongCommand = {"song", "song SCORE OUT.mid         write a song from data/songs", runSong};

bool compileSongScoreText(const std::string& text, std::vector<uint8_t>* midi, std::string* error) {
    std::istringstream in(text);
    Score score;
    if (!parseScore(in, score, *error)) return false;
    *midi = midiFile(score);
    return true;
}
