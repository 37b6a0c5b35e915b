// ByteReader: the cursor over stored GUI resource data that the decoder reads with; it
// never reads past the end, and its first fault, with the byte offset, sticks.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Reads little-endian fields; after the first fault every read gives 0.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool ok() const { return error.empty(); }
    void fail(size_t offset, const std::string& message) {
        if (ok()) error = "byte " + std::to_string(offset) + ": " + message;
    }
    bool need(size_t n) {
        if (!ok()) return false;
        if (size_ - at < n) {
            fail(at, "the data ends inside " + where);
            return false;
        }
        return true;
    }
    uint8_t u8() { return need(1) ? data_[at++] : 0; }
    int16_t i16() {
        if (!need(2)) return 0;
        const int16_t v = int16_t(data_[at] | (data_[at + 1] << 8));
        at += 2;
        return v;
    }
    uint32_t u32() {
        if (!need(4)) return 0;
        uint32_t v = 0;
        for (int k = 3; k >= 0; --k) v = (v << 8) | data_[at + size_t(k)];
        at += 4;
        return v;
    }
    float f32() {
        const size_t start = at;
        const uint32_t bits = u32();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (!std::isfinite(f)) fail(start, "a float of " + where + " is not finite");
        return ok() ? f : 0.0f;
    }
    uint32_t argb() {
        uint32_t c = 0;
        for (int k = 0; k < 4; ++k) c = (c << 8) | u8();
        return c;
    }
    // A count or length, which the compiler never writes negative.
    int count(const char* what) {
        const size_t start = at;
        const int n = i16();
        if (n < 0) fail(start, std::string("negative ") + what + " " + std::to_string(n) + " in " + where);
        return ok() ? n : 0;
    }
    // A byte that is stored as 0 or 1.
    bool boolean(const char* what) {
        const size_t start = at;
        const uint8_t b = u8();
        if (b > 1) fail(start, std::string(what) + " byte " + std::to_string(b) + " is neither 0 nor 1");
        return b == 1;
    }
    // An int16 length, then one byte per character, none of them NUL.
    std::string text() {
        const int n = count("text length");
        if (!need(size_t(n))) return {};
        std::string t(reinterpret_cast<const char*>(data_ + at), size_t(n));
        const size_t nul = t.find('\0');
        if (nul != std::string::npos) fail(at + nul, "a NUL character in the text of " + where);
        at += size_t(n);
        return t;
    }
    const uint8_t* here() const { return data_ + at; }
    size_t left() const { return size_ - at; }

    size_t at = 0;
    std::string where = "the strings section";  // the item being read, for messages
    std::string error;

private:
    const uint8_t* data_;
    size_t size_;
};
