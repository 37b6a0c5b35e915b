// IntList: a growable set of 32-bit integers in insertion order (the progress list is one).
#pragma once

class IntList {
public:
    explicit IntList(int initialCapacity);
    ~IntList();
    IntList(const IntList&) = delete;
    IntList& operator=(const IntList&) = delete;

    void assign(int n, const int* source);  // the list becomes source[0..n-1]
    bool contains(int key) const;
    void add(int key);                      // appends a key not yet present, doubling the room when full
    void reset();                           // leaves the single value 0

    int count = 0;            // items in use
    int capacity = 0;         // room in items
    int* items = nullptr;     // owned, capacity elements
};
