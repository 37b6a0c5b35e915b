// High-score tables: defaults, ranking and their record in a byte stream.
#include "game/high_score_table.h"

#include "core/byte_stream.h"
#include "core/exception.h"

namespace {
constexpr int kDefaultBase = 5000;
// Score step between default entries, by difficulty 1 to 4.
constexpr int kDefaultSteps[kTimedDifficulties] = {5000, 7500, 7500, 10000};
}  // namespace

HighScoreTable gHighScoreTables[kTimedDifficulties];

HighScoreTable::HighScoreTable() { reset(1); }

void HighScoreTable::reset(int difficulty) {
    const bool known = difficulty >= 1 && difficulty <= kTimedDifficulties;
    const int base = known ? kDefaultBase : 0;
    const int step = known ? kDefaultSteps[difficulty - 1] : 0;
    for (int i = 0; i < kHighScoreEntries; ++i) {
        scores[i] = base + (kHighScoreEntries - 1 - i) * step;
        names[i].assign(kDefaultHighScoreName);
    }
}

// The comparison is strict, so a score equal to an entry ranks below it. Stored scores are
// compared as unsigned.
int HighScoreTable::rankOf(unsigned score) const {
    for (int i = 0; i < kHighScoreEntries; ++i)
        if (static_cast<unsigned>(scores[i]) < score) return i;
    return -1;
}

// Entries below the rank move down one place, and the last entry is dropped. The result is -1 when
// the score beats none.
int HighScoreTable::insert(unsigned score, const char* name) {
    const int at = rankOf(score);
    if (at < 0) return -1;
    for (int i = kHighScoreEntries - 1; i > at; --i) {
        scores[i] = scores[i - 1];
        names[i].copyFrom(names[i - 1]);
    }
    scores[at] = static_cast<int>(score);
    names[at].assign(name);
    return at;
}

// Each entry is a 32-bit score, a length byte and that many name bytes, which the code ends with a
// zero. Entries read before a failure stay overwritten.
bool HighScoreTable::read(ByteStream* s) {
    try {
        for (int i = 0; i < kHighScoreEntries; ++i) {
            const int score = static_cast<int>(s->readU32());
            const int n = static_cast<int>(s->readU8());
            char* text = names[i].buffer(n + 1);
            s->read(text, n);
            text[n] = 0;
            scores[i] = score;
        }
        return true;
    } catch (IOException* e) {
        deleteException(e);
        return false;
    }
}

// The length byte holds length % 256, and only that many bytes of the name are written: a 300-byte
// name writes 44.
bool HighScoreTable::write(ByteStream* s) const {
    try {
        for (int i = 0; i < kHighScoreEntries; ++i) {
            const int n = names[i].length() % 256;
            s->writeU32(static_cast<uint32_t>(scores[i]));
            s->writeU8(static_cast<uint8_t>(n));
            s->write(names[i].text(), n);
        }
        return true;
    } catch (IOException* e) {
        deleteException(e);
        return false;
    }
}
