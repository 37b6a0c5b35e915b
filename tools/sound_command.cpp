// corvanel-tool sound: synthesises one of the game's sounds from a readable patch in data/sounds.
//
// A patch is a list of layers, one a line, mixed together, then written as a WAVE file at
// 22050 Hz, mono, as 16-bit PCM or MS-ADPCM:
//   format pcm|adpcm
//   tone START LENGTH FREQ_FROM FREQ_TO sine|square|triangle AMPLITUDE DECAY
//   noise START LENGTH AMPLITUDE DECAY
// Times in seconds (every layer ends by 30 s), frequencies in Hz, amplitude 0..1, decay per second (0: none). '#' starts a comment.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "audio/sound_sample.h"
#include "audio/wave_format.h"
#include "audio/wave_loader.h"
#include "core/memory_stream.h"
#include "tools/file_bytes.h"
#include "tools/tool_command.h"
#include "tools/sound_patch.h"
#include "tools/wave_writer.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
constexpr double kEdgeSeconds = 0.002;  // fade in and out against clicks
constexpr double kMaxSoundSeconds = 30.0;  // far beyond any game sound; bounds the work and the file

// A layer's times: finite, the start not negative, the length positive, the end within bounds.
bool layerTimesFit(double start, double length) {
    return std::isfinite(start) && std::isfinite(length) && start >= 0.0 && length > 0.0 &&
           start + length <= kMaxSoundSeconds;
}

struct Patch {
    bool adpcm = false;
    std::vector<double> mix;  // the sound in -1..1
};

void addLayer(Patch& p, double start, double length, double amplitude, double decay, auto&& wave) {
    const size_t first = static_cast<size_t>(start * kMixerSampleRate);
    const size_t count = static_cast<size_t>(length * kMixerSampleRate);
    if (p.mix.size() < first + count) p.mix.resize(first + count, 0.0);
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kMixerSampleRate;
        const double edge = std::min({1.0, t / kEdgeSeconds, (length - t) / kEdgeSeconds});
        p.mix[first + i] += amplitude * edge * std::exp(-decay * t) * wave(t, static_cast<double>(i) / count);
    }
}

double shape(const std::string& kind, double phase) {
    const double x = phase - std::floor(phase);
    if (kind == "square") return x < 0.5 ? 1.0 : -1.0;
    if (kind == "triangle") return 4.0 * std::fabs(x - 0.5) - 1.0;
    return std::sin(2.0 * kPi * x);
}

std::string timesError(int line) {
    return "line " + std::to_string(line) + ": START must be 0 or more, LENGTH more than 0, and the layer must end by " +
           std::to_string(int(kMaxSoundSeconds)) + " s";
}

bool parsePatch(std::istream& in, Patch& p, std::string& error) {
    std::string line;
    uint32_t noise = 22050;  // our own generator, so the sounds are the same on every build
    for (int number = 1; std::getline(in, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string kind;
        if (!(words >> kind)) continue;
        if (kind == "format") {
            std::string f;
            words >> f;
            if (f != "pcm" && f != "adpcm") return error = "line " + std::to_string(number) + ": format pcm or adpcm", false;
            p.adpcm = f == "adpcm";
        } else if (kind == "tone") {
            double start, length, from, to, amplitude, decay;
            std::string wave;
            if (!(words >> start >> length >> from >> to >> wave >> amplitude >> decay))
                return error = "line " + std::to_string(number) + ": tone needs 7 values", false;
            if (!layerTimesFit(start, length)) return error = timesError(number), false;
            double phase = 0.0;
            addLayer(p, start, length, amplitude, decay, [&](double, double progress) {
                phase += (from + (to - from) * progress) / kMixerSampleRate;
                return shape(wave, phase);
            });
        } else if (kind == "noise") {
            double start, length, amplitude, decay;
            if (!(words >> start >> length >> amplitude >> decay))
                return error = "line " + std::to_string(number) + ": noise needs 4 values", false;
            if (!layerTimesFit(start, length)) return error = timesError(number), false;
            addLayer(p, start, length, amplitude, decay, [&](double, double) {
                noise = noise * 1664525u + 1013904223u;
                return static_cast<double>(noise >> 8) / (1u << 23) - 1.0;
            });
        } else {
            return error = "line " + std::to_string(number) + ": unknown layer '" + kind + "'", false;
        }
    }
    if (p.mix.empty()) return error = "no layers", false;
    return true;
}

int runSound(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: corvanel-tool sound PATCH OUT.wav\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "sound: cannot read %s\n", argv[1]);
        return 1;
    }
    Patch patch;
    std::string error;
    if (!parsePatch(in, patch, error)) {
        std::fprintf(stderr, "sound: %s: %s\n", argv[1], error.c_str());
        return 1;
    }
    std::vector<int16_t> values;
    for (double v : patch.mix) values.push_back(static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0)));
    std::vector<uint8_t> file = patch.adpcm ? msAdpcmWaveFile(values, kMixerSampleRate) : pcmWaveFile(values, kMixerSampleRate);

    // What the game cannot load is not written.
    MemoryStream check(reinterpret_cast<char*>(file.data()), 0, static_cast<int>(file.size()));
    SoundSample* loaded = loadSoundSample(check);
    if (!loaded) {
        std::fprintf(stderr, "sound: %s: the result does not load\n", argv[1]);
        return 1;
    }
    delete loaded;
    if (!writeFileBytes(argv[2], file)) {
        std::fprintf(stderr, "sound: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
}  // namespace

const ToolCommand kSoundCommand = {"sound", "sound PATCH OUT.wav        synthesise a sound from data/sounds", runSound};

bool parseSoundPatchText(const std::string& text, size_t* samples, std::string* error) {
    std::istringstream in(text);
    Patch patch;
    if (!parsePatch(in, patch, *error)) return false;
    *samples = patch.mix.size();
    return true;
}
