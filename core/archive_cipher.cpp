// The archive block cipher: CRYPTON 1.0 in table form with stored round keys. The game
// deciphers; the data build enciphers with the inverse steps.
#include "core/archive_cipher.h"

#include <cstring>

#include "core/archive_key.h"

namespace {
// S-box S0 of CRYPTON 1.0; S1 is S0 rotated left by 2, S2 and S3 their inverses.
constexpr uint8_t kS0[256] = {
    0x63, 0xEC, 0x59, 0xAA, 0xDB, 0x8E, 0x66, 0xC0, 0x37, 0x3C, 0x14, 0xFF, 0x13, 0x44, 0xA9, 0x91,
    0x3B, 0x78, 0x8D, 0xEF, 0xC2, 0x2A, 0xF0, 0xD7, 0x61, 0x9E, 0xA5, 0xBC, 0x48, 0x15, 0x12, 0x47,
    0xED, 0x42, 0x1A, 0x33, 0x38, 0xC8, 0x17, 0x90, 0xA6, 0xD5, 0x5D, 0x65, 0x6A, 0xFE, 0x8F, 0xA1,
    0x93, 0xCA, 0x2F, 0x0C, 0x68, 0x58, 0xDF, 0xF4, 0x45, 0x11, 0xA0, 0xA7, 0x22, 0x96, 0xFB, 0x7D,
    0x1D, 0xB4, 0x84, 0xE0, 0xBF, 0x57, 0xE9, 0x0A, 0x4E, 0x83, 0xCC, 0x7A, 0x71, 0x39, 0xC7, 0x32,
    0x74, 0x3D, 0xDE, 0x50, 0x85, 0x06, 0x6F, 0x53, 0xE8, 0xAD, 0x82, 0x19, 0xE1, 0xBA, 0x36, 0xCB,
    0x0E, 0x28, 0xF3, 0x9B, 0x4A, 0x62, 0x94, 0x1F, 0xBD, 0xF6, 0x67, 0x41, 0xD8, 0xD1, 0x2D, 0xA4,
    0x86, 0xB7, 0x01, 0xC5, 0xB0, 0x75, 0x02, 0xF9, 0x2C, 0x29, 0x6E, 0xD2, 0x5F, 0x8B, 0xFC, 0x5A,
    0xE4, 0x7F, 0xDD, 0x07, 0x55, 0xB1, 0x2B, 0x89, 0x72, 0x18, 0x3A, 0x4C, 0xB6, 0xE3, 0x80, 0xCE,
    0x49, 0xCF, 0x6B, 0xB9, 0xF2, 0x0D, 0xDC, 0x64, 0x95, 0x46, 0xF7, 0x10, 0x9A, 0x20, 0xA2, 0x3F,
    0xD6, 0x87, 0x70, 0x3E, 0x21, 0xFD, 0x4D, 0x7B, 0xC3, 0xAE, 0x09, 0x8A, 0x04, 0xB3, 0x54, 0xF8,
    0x30, 0x00, 0x56, 0xD4, 0xE7, 0x25, 0xBB, 0xAC, 0x98, 0x73, 0xEA, 0xC9, 0x9D, 0x4F, 0x7E, 0x03,
    0xAB, 0x92, 0xA8, 0x43, 0x0F, 0xFA, 0x24, 0x5C, 0x1E, 0x60, 0x31, 0x97, 0xCD, 0xC6, 0x79, 0xF5,
    0x5E, 0xE5, 0x34, 0x76, 0x1C, 0x81, 0xB2, 0xAF, 0x0B, 0x5B, 0xD9, 0xE2, 0x27, 0x6D, 0xD0, 0x88,
    0xC1, 0x51, 0xE6, 0x9C, 0x77, 0xBE, 0x99, 0x23, 0xDA, 0xEB, 0x52, 0x2E, 0xB5, 0x08, 0x05, 0x6C,
    0xB8, 0x1B, 0xA3, 0x69, 0x8C, 0xD3, 0x40, 0x26, 0xF1, 0xC4, 0x9F, 0x35, 0xEE, 0x7C, 0x4B, 0x16,
};

// Byte k of mask m_t is kMaskBytes[(k + t) % 4]: m0 = 0x3FCFF3FC, m1 = 0xFC3FCFF3, ...
constexpr uint8_t kMaskBytes[4] = {0xFC, 0xF3, 0xCF, 0x3F};
constexpr uint32_t kMasks[4] = {0x3FCFF3FC, 0xFC3FCFF3, 0xF3FC3FCF, 0xCFF3FC3F};

struct CipherTables {
    uint8_t s[4][256];
    uint8_t inverse[4][256];  // inverse[t] undoes s[t]
    uint32_t t[4][256];       // s[t] in all four bytes, masked with m_t
    CipherTables() {
        for (int x = 0; x < 256; ++x) {
            const uint8_t s0 = kS0[x];
            s[0][x] = s0;
            s[1][x] = uint8_t(s0 << 2 | s0 >> 6);
        }
        for (int x = 0; x < 256; ++x) {
            s[2][s[0][x]] = uint8_t(x);
            s[3][s[1][x]] = uint8_t(x);
        }
        for (int k = 0; k < 4; ++k)
            for (int x = 0; x < 256; ++x) {
                inverse[k][s[k][x]] = uint8_t(x);
                t[k][x] = (uint32_t(s[k][x]) * 0x01010101u) & kMasks[k];
            }
    }
};
const CipherTables kTables;

uint32_t loadWord(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
void storeWord(unsigned char* p, uint32_t w) {
    for (int k = 0; k < 4; ++k) p[k] = uint8_t(w >> (8 * k));
}
uint8_t byteOf(uint32_t w, int k) { return uint8_t(w >> (8 * k)); }
}  // namespace

const uint8_t* archiveSbox(int index) { return kTables.s[index & 3]; }

void decipherArchiveBlock(unsigned char* block) { decipherBlockWithKey(block, kArchiveKey); }

namespace {
// The four state words, kept in locals so that they stay in registers.
struct CipherState {
    uint32_t a0, a1, a2, a3;
};

inline CipherState loadState(const unsigned char* block, const uint32_t* key) {
    return {loadWord(block) ^ key[0], loadWord(block + 4) ^ key[1], loadWord(block + 8) ^ key[2],
            loadWord(block + 12) ^ key[3]};
}

// Round r: b_j = K[4r + j] ^ T_((i + j + e) mod 4)[byte j of a_i] over i, e = 0 odd, 2 even.
// The tables are one array, so every lookup is one base register and a constant offset.
template <int E>
inline void decipherRound(uint32_t& a0, uint32_t& a1, uint32_t& a2, uint32_t& a3, const uint32_t* k) {
    const uint32_t(&t)[4][256] = kTables.t;
    constexpr int t0 = E, t1 = (1 + E) & 3, t2 = (2 + E) & 3, t3 = (3 + E) & 3;
    const uint32_t b0 = k[0] ^ t[t0][a0 & 0xFF] ^ t[t1][a1 & 0xFF] ^ t[t2][a2 & 0xFF] ^ t[t3][a3 & 0xFF];
    const uint32_t b1 = k[1] ^ t[t1][(a0 >> 8) & 0xFF] ^ t[t2][(a1 >> 8) & 0xFF] ^ t[t3][(a2 >> 8) & 0xFF] ^ t[t0][(a3 >> 8) & 0xFF];
    const uint32_t b2 = k[2] ^ t[t2][(a0 >> 16) & 0xFF] ^ t[t3][(a1 >> 16) & 0xFF] ^ t[t0][(a2 >> 16) & 0xFF] ^ t[t1][(a3 >> 16) & 0xFF];
    const uint32_t b3 = k[3] ^ t[t3][a0 >> 24] ^ t[t0][a1 >> 24] ^ t[t1][a2 >> 24] ^ t[t2][a3 >> 24];
    a0 = b0, a1 = b1, a2 = b2, a3 = b3;
}

// Rounds R to 11, written out.
template <int R>
inline void decipherRounds(CipherState& a, const uint32_t* key) {
    if constexpr (R <= 11) {
        decipherRound<(R & 1) ? 0 : 2>(a.a0, a.a1, a.a2, a.a3, key + 4 * R);
        decipherRounds<R + 1>(a, key);
    }
}

inline void storeLastRound(unsigned char* block, const CipherState& state, const uint32_t* key) {
    const uint32_t a[4] = {state.a0, state.a1, state.a2, state.a3};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            block[4 * i + j] = kTables.s[(i + j + 2) & 3][(a[j] >> (8 * i)) & 0xFFu] ^ byteOf(key[48 + i], j);
}

inline void decipherOneBlock(unsigned char* block, const uint32_t* key) {
    CipherState a = loadState(block, key);
    decipherRounds<1>(a, key);
    storeLastRound(block, a, key);
}
}  // namespace

void decipherBlockWithKey(unsigned char* block, const uint32_t* key) { decipherOneBlock(block, key); }

void encipherBlockWithKey(unsigned char* block, const uint32_t* key) {
    uint32_t a[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            const uint8_t x = kTables.inverse[(i + j + 2) & 3][uint8_t(block[4 * i + j] ^ byteOf(key[48 + i], j))];
            a[j] |= uint32_t(x) << (8 * i);
        }
    for (int r = 11; r >= 1; --r) {
        const int e = (r & 1) ? 0 : 2;
        uint32_t before[4] = {0, 0, 0, 0};
        for (int j = 0; j < 4; ++j) {
            const uint32_t mixed = a[j] ^ key[4 * r + j];
            // The masked mix is its own inverse: apply it again to recover the substituted bytes.
            for (int i = 0; i < 4; ++i) {
                uint8_t c = 0;
                for (int k = 0; k < 4; ++k) c ^= byteOf(mixed, k) & kMaskBytes[(i + j + k + e) & 3];
                before[i] |= uint32_t(kTables.inverse[(i + j + e) & 3][c]) << (8 * j);
            }
        }
        std::memcpy(a, before, sizeof a);
    }
    for (int i = 0; i < 4; ++i) storeWord(block + 4 * i, a[i] ^ key[i]);
}

void encipherArchiveBlock(unsigned char* block) { encipherBlockWithKey(block, kArchiveKey); }

// One block at a time with every round written out for the build's own key, whose words
// become constants: two blocks in step need more registers than there are, and spill.
bool decipherArchive(unsigned char* data, size_t length) {
    if (length % kArchiveBlockSize != 0) return false;
    for (size_t at = 0; at < length; at += kArchiveBlockSize) decipherOneBlock(data + at, kArchiveKey);
    return true;
}

bool encipherArchive(unsigned char* data, size_t length) {
    if (length % kArchiveBlockSize != 0) return false;
    for (size_t at = 0; at < length; at += kArchiveBlockSize) encipherArchiveBlock(data + at);
    return true;
}
