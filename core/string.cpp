// String: owned 8-bit texts.
#include "core/string.h"

#include <cstring>

namespace {
// Only A to Z change; bytes above 127 pass through as they are.
unsigned char lowerAscii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }
}  // namespace

String::String() : String("", 0) { reserve(gDefaultStringCapacity); }

// A null text gives an empty string with the default capacity; any other text gets exactly its
// length plus one.
String::String(const char* text) : String(text ? text : "", text ? static_cast<int>(std::strlen(text)) : 0) {
    if (!text) reserve(gDefaultStringCapacity);
}

// Copies count bytes without stopping at a zero byte, then adds the terminator.
String::String(const char* text, int count) : capacity_(count + 1), text_(new char[count + 1]) {
    std::memcpy(text_, text, count);
    text_[count] = 0;
}

String::String(const String& other) : String(other.text_, other.length()) {}

String& String::operator=(const String& other) {
    if (this != &other) assign(other.text_);
    return *this;
}

String::~String() { delete[] text_; }

// Found by strlen, so it stops at the first zero byte and costs a scan on each call.
int String::length() const { return static_cast<int>(std::strlen(text_)); }

// The new buffer holds the old text, since its length + 1 fits the old capacity, which is below n.
void String::reserve(int n) {
    if (capacity_ >= n) return;
    char* bigger = new char[n];
    std::strcpy(bigger, text_);
    delete[] text_;
    text_ = bigger;
    capacity_ = n;
}

// length() and later copies rely on the caller leaving a zero byte inside the n bytes.
char* String::buffer(int n) {
    reserve(n);
    return text_;
}

void String::assign(const char* text) {
    if (!text) {
        text_[0] = 0;
        return;
    }
    const int needed = static_cast<int>(std::strlen(text)) + 1;
    if (capacity_ < needed) {
        // The old text is not kept, and text may point into it: copy before freeing.
        char* fresh = new char[needed];
        std::memcpy(fresh, text, needed);
        delete[] text_;
        text_ = fresh;
        capacity_ = needed;
        return;
    }
    // memmove because text may point into text_ itself, as with assign(text() + 2).
    std::memmove(text_, text, needed);
}

void String::copyFrom(const String& other) { assign(other.text_); }

// Returns the difference of the first unequal lowered bytes, so "abc" against "ABD" gives 'c' -
// 'd' = -1. A shorter other text ends on its zero byte, which makes d nonzero.
int String::compareNoCase(const String& other) const {
    const unsigned char* a = reinterpret_cast<const unsigned char*>(text_);
    const unsigned char* b = reinterpret_cast<const unsigned char*>(other.text_);
    for (;; ++a, ++b) {
        const int d = lowerAscii(*a) - lowerAscii(*b);
        if (d != 0 || *a == 0) return d;
    }
}

void String::toUpper() {
    for (char* p = text_; *p; ++p)
        if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - ('a' - 'A'));
}

String String::left(unsigned n) const {
    const unsigned len = static_cast<unsigned>(length());
    return String(text_, static_cast<int>(n < len ? n : len));
}

// Counts from the end; "hello".right(3) starts at offset 2 and gives "llo", and n past the length
// gives the whole text.
String String::right(unsigned n) const {
    const unsigned len = static_cast<unsigned>(length());
    const unsigned count = n < len ? n : len;
    return String(text_ + (len - count), static_cast<int>(count));
}
