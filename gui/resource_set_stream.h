// Reads shared by the GUI resource data readers: counts, counted texts and the guard that
// turns a failed read into a false result.
#pragma once

#include <cstdint>
#include <string>

#include "core/exception.h"
#include "gui/gui_data_reading.h"

// A count or length that must not be negative; a negative one is malformed data.
inline int readCount(ByteStream& s) {
    const int n = readGuiInt16(s);
    if (n < 0) throw new IOException();
    return n;
}

// An int16 length n, then n bytes.
inline std::string readCountedText(ByteStream& s) {
    std::string text(size_t(readCount(s)), '\0');
    s.read(text.data(), int(text.size()));
    return text;
}

// Runs read(), which throws on a short or malformed record; false when it did.
template <class Read>
bool readGuarded(Read read) {
    try {
        return read();
    } catch (Exception* e) {
        deleteException(e);
        return false;
    }
}
