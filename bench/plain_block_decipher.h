// The yardstick for the archive decipher: a plain table implementation that deciphers one
// block at a time with every round written out, built only from the cipher's public pieces.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/archive_cipher.h"
#include "core/archive_key.h"

namespace plain_cipher {
// One word table per S-box: byte x substituted by S-box k, copied into all four byte lanes (a
// value 0xAB becomes 0xABABABAB) and masked with that table's constant. A single lookup therefore
// gives one input byte's masked contribution to every byte of an output word. The formula and
// masks are the same ones the cipher builds its own tables from, so the yardstick runs the same
// rounds.
struct Tables {
    uint32_t t[4][256];  // S-box k in all four bytes, masked with m_k
    Tables() {
        constexpr uint32_t kMasks[4] = {0x3FCFF3FC, 0xFC3FCFF3, 0xF3FC3FCF, 0xCFF3FC3F};
        for (int k = 0; k < 4; ++k)
            for (int x = 0; x < 256; ++x) t[k][x] = (uint32_t(archiveSbox(k)[x]) * 0x01010101u) & kMasks[k];
    }
};
// Built on first use: the S-boxes it copies are themselves built at start-up.
inline const Tables& tables() {
    static const Tables built;
    return built;
}

// Little-endian whatever the host: bytes 01 02 03 04 load as 0x04030201.
inline uint32_t load(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Output word j is round-key word 4r + j XORed with byte j of each state word i, looked up in
// table (i + j + e) mod 4. With r = 2 and e = 2, b0 uses tables 2, 3, 0 and 1 for a0 to a3. All
// four b words are computed before any a word is replaced, so every lookup reads the previous
// round's state.
#define PLAIN_ROUND(r, e)                                                                                        \
    {                                                                                                            \
        const uint32_t* k = kArchiveKey + 4 * (r);                                                               \
        const uint32_t b0 = k[0] ^ t[(0 + e) & 3][a0 & 0xFF] ^ t[(1 + e) & 3][a1 & 0xFF] ^                         \
                            t[(2 + e) & 3][a2 & 0xFF] ^ t[(3 + e) & 3][a3 & 0xFF];                                 \
        const uint32_t b1 = k[1] ^ t[(1 + e) & 3][(a0 >> 8) & 0xFF] ^ t[(2 + e) & 3][(a1 >> 8) & 0xFF] ^           \
                            t[(3 + e) & 3][(a2 >> 8) & 0xFF] ^ t[(0 + e) & 3][(a3 >> 8) & 0xFF];                   \
        const uint32_t b2 = k[2] ^ t[(2 + e) & 3][(a0 >> 16) & 0xFF] ^ t[(3 + e) & 3][(a1 >> 16) & 0xFF] ^         \
                            t[(0 + e) & 3][(a2 >> 16) & 0xFF] ^ t[(1 + e) & 3][(a3 >> 16) & 0xFF];                 \
        const uint32_t b3 = k[3] ^ t[(3 + e) & 3][a0 >> 24] ^ t[(0 + e) & 3][a1 >> 24] ^ t[(1 + e) & 3][a2 >> 24] ^ \
                            t[(2 + e) & 3][a3 >> 24];                                                            \
        a0 = b0, a1 = b1, a2 = b2, a3 = b3;                                                                      \
    }

// Expects 16 bytes. Key words 0 to 3 whiten the input, rounds 1 to 11 use words 4 to 47, and the
// last step uses words 48 to 51: 52 words in all. Rounds alternate e between 0 and 2.
inline void decipherBlock(unsigned char* block, const uint32_t (*t)[256], const uint8_t* const* s) {
    uint32_t a0 = load(block) ^ kArchiveKey[0], a1 = load(block + 4) ^ kArchiveKey[1];
    uint32_t a2 = load(block + 8) ^ kArchiveKey[2], a3 = load(block + 12) ^ kArchiveKey[3];
    PLAIN_ROUND(1, 0) PLAIN_ROUND(2, 2) PLAIN_ROUND(3, 0) PLAIN_ROUND(4, 2) PLAIN_ROUND(5, 0) PLAIN_ROUND(6, 2)
    PLAIN_ROUND(7, 0) PLAIN_ROUND(8, 2) PLAIN_ROUND(9, 0) PLAIN_ROUND(10, 2) PLAIN_ROUND(11, 0)
    const uint32_t a[4] = {a0, a1, a2, a3};
    // The last step transposes the state. Byte 4i + j is byte i of word j passed through byte
    // S-box (i + j + 2) mod 4, then XORed with byte j of key word 48 + i. For i = 1 and j = 0 that
    // is S-box 3 applied to byte 1 of a0.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            block[4 * i + j] = uint8_t(s[(i + j + 2) & 3][uint8_t(a[j] >> (8 * i))] ^ uint8_t(kArchiveKey[48 + i] >> (8 * j)));
}
#undef PLAIN_ROUND

// Deciphers in place, each 16-byte block on its own with no chaining; the caller passes a length
// that is a multiple of kArchiveBlockSize.
inline void decipher(unsigned char* data, size_t length) {
    // The tables and S-box pointers are fetched once and passed to every block, so the loop makes
    // no per-block calls.
    const uint32_t(*t)[256] = tables().t;
    const uint8_t* const s[4] = {archiveSbox(0), archiveSbox(1), archiveSbox(2), archiveSbox(3)};
    for (size_t at = 0; at < length; at += kArchiveBlockSize) decipherBlock(data + at, t, s);
}
}  // namespace plain_cipher
