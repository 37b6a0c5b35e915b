// Builds GUI resource data byte by byte for the reader tests: a small valid set whose
// sections can be swapped one at a time for malformed ones.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

class GuiBytes {
public:
    GuiBytes& i16(int v) { return u8(v & 0xFF).u8((v >> 8) & 0xFF); }
    GuiBytes& u8(int v) {
        bytes.push_back(char(v));
        return *this;
    }
    GuiBytes& u32(uint32_t v) { return i16(int(v & 0xFFFF)).i16(int(v >> 16)); }
    GuiBytes& f32(float f) {
        uint32_t v;
        std::memcpy(&v, &f, 4);
        return u32(v);
    }
    GuiBytes& text(const std::string& t) {
        i16(int(t.size()));
        bytes.insert(bytes.end(), t.begin(), t.end());
        return *this;
    }
    GuiBytes& raw(const std::vector<unsigned char>& b) {
        bytes.insert(bytes.end(), b.begin(), b.end());
        return *this;
    }
    GuiBytes& raw(const GuiBytes& b) {
        bytes.insert(bytes.end(), b.bytes.begin(), b.bytes.end());
        return *this;
    }
    // An element record's head: lookup id, rect, flag byte.
    GuiBytes& element(int id, int x, int y, int w, int h, int recordFlags) {
        return i16(id).i16(x).i16(y).i16(w).i16(h).u8(recordFlags);
    }

    std::vector<char> bytes;
};

// The seven sections of a resource set, each with its count.
struct GuiSections {
    GuiBytes strings, images, rects, fonts, trees, transitions, actions;

    std::vector<char> joined() const {
        GuiBytes all;
        for (const GuiBytes* s : {&strings, &images, &rects, &fonts, &trees, &transitions, &actions}) all.raw(*s);
        return all.bytes;
    }
};
