// Building, scrambling, checking and loading the high-score blob.
#include "game/high_score_blob.h"

#include <vector>

#include "app/registry_key.h"
#include "core/byte_stream.h"
#include "core/exception.h"
#include "core/memory_stream.h"

namespace {
// Stored byte i = plain byte i - kScrambleFactor * plain byte (i - 1) - kScrambleStep * i.
constexpr unsigned kScrambleFactor = 3;
constexpr unsigned kScrambleStep = 7;
// The check word is written with writeU32 and read back with readLittleEndian32, so it takes four
// bytes; kHighScoreBlobCapacity counts the same 4.
constexpr int kCheckWordSize = 4;

// p[3] is widened to unsigned before the shift by 24, so a top byte of 128 or more does not shift
// into an int's sign bit.
unsigned readLittleEndian32(const unsigned char* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<unsigned>(p[3]) << 24;
}
}  // namespace

// Both halves are kept to 16 bits, and a product that wraps to 0 restarts at 1. For bytes {2, 3}:
// sum 5, product 0 becomes 1, then 3, giving 0x00030005; a count of 0 gives 0.
unsigned highScoreCheckWord(const unsigned char* bytes, int count) {
    unsigned sum = 0;
    unsigned product = 0;
    for (int i = 0; i < count; ++i) {
        const unsigned v = bytes[i] ? bytes[i] : 1;
        sum = (sum + v) & 0xFFFF;
        product = (product * v) & 0xFFFF;
        if (product == 0) product = 1;
    }
    return product << 16 | sum;
}

// The seed acts as the plain byte before the first one. With seed 0 and plain bytes {10, 5}: 10
// stays 10, and 5 becomes 5 - 30 - 7 = -32, stored as 224.
void scrambleHighScoreBlob(unsigned char* bytes, int count, unsigned char seed) {
    unsigned previous = seed;
    for (int i = 0; i < count; ++i) {
        const unsigned plain = bytes[i];
        bytes[i] = static_cast<unsigned char>(plain - kScrambleFactor * previous - kScrambleStep * i);
        previous = plain;
    }
}

// The inverse of scrambleHighScoreBlob: it adds back what was subtracted and chains on the
// restored plain byte, so 224 + 30 + 7 = 261 wraps to 5. It needs the same seed that scrambled the
// blob.
void unscrambleHighScoreBlob(unsigned char* bytes, int count, unsigned char seed) {
    unsigned previous = seed;
    for (int i = 0; i < count; ++i) {
        bytes[i] = static_cast<unsigned char>(bytes[i] + kScrambleFactor * previous + kScrambleStep * i);
        previous = bytes[i];
    }
}

// The check word is taken over the plain bytes, written into the four bytes reserved first, and
// only then is the whole blob, word included, scrambled. A loader must therefore unscramble before
// it checks.
int buildHighScoreBlob(unsigned char* buffer, int capacity, unsigned char scrambleSeed) {
    MemoryStream s(reinterpret_cast<char*>(buffer), 0, capacity);
    try {
        s.writeU32(0);  // the check word's place
    } catch (IOException* e) {
        deleteException(e);
        return 0;
    }
    for (const HighScoreTable& t : gHighScoreTables)
        if (!t.write(&s)) return 0;
    const int length = s.position;
    const unsigned check = highScoreCheckWord(buffer + kCheckWordSize, length - kCheckWordSize);
    s.seek(0);
    s.writeU32(check);
    scrambleHighScoreBlob(buffer, length, scrambleSeed);
    return length;
}

// The tables are reset first, so every early return leaves the defaults. A missing value makes
// this write those defaults back with scrambleSeed.
void loadHighScores(unsigned char scrambleSeed, unsigned char unscrambleSeed) {
    RegistryKey key(kSettingsKeyPath, true, gRegistryRoot);
    for (int d = 0; d < kTimedDifficulties; ++d) gHighScoreTables[d].reset(d + 1);

    const int size = key.valueSize("datax");
    if (size < 0) {
        std::vector<unsigned char> blob(kHighScoreBlobCapacity);
        const int length = buildHighScoreBlob(blob.data(), kHighScoreBlobCapacity, scrambleSeed);
        if (length > 0) key.setBinary("datax", blob.data(), length);
        return;
    }
    if (size == 0) return;

    std::vector<unsigned char> blob(size);
    const int length = key.getBinary("datax", blob.data(), size, nullptr, 0);
    if (length < kCheckWordSize) return;
    unscrambleHighScoreBlob(blob.data(), length, unscrambleSeed);
    if (readLittleEndian32(blob.data()) != highScoreCheckWord(blob.data() + kCheckWordSize, length - kCheckWordSize))
        return;
    // The stream covers only the bytes after the check word. A table that fails to read is reset
    // on its own; tables read before it keep their loaded entries.
    MemoryStream s(reinterpret_cast<char*>(blob.data()), kCheckWordSize, length - kCheckWordSize);
    for (int d = 0; d < kTimedDifficulties; ++d)
        if (!gHighScoreTables[d].read(&s)) gHighScoreTables[d].reset(d + 1);
}
