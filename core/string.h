// Heap-owned 8-bit text with an explicit capacity (terminator included).
#pragma once

inline constexpr int gDefaultStringCapacity = 128;

class String {
public:
    String();
    String(const char* text);  // NOLINT: implicit on purpose, texts are passed as literals
    String(const String& other);
    String& operator=(const String& other);
    ~String();

    int length() const;
    int capacity() const { return capacity_; }
    const char* text() const { return text_; }

    void reserve(int n);          // grows to n bytes, keeping the text; never shrinks
    char* buffer(int n);          // reserve(n), then the writable buffer
    void assign(const char* text);  // null empties; a longer text replaces the buffer
    void copyFrom(const String& other);
    int compareNoCase(const String& other) const;
    void toUpper();
    String left(unsigned n) const;
    String right(unsigned n) const;

private:
    String(const char* text, int count);  // a copy of count bytes
    int capacity_;
    char* text_;
};
