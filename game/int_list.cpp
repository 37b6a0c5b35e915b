// IntList: linear search, growth by doubling.
#include "game/int_list.h"

#include <algorithm>

// items is built after capacity because it is declared later in the class, so new int[capacity]
// sees the clamped value; a negative request gives an empty array that add replaces later.
IntList::IntList(int initialCapacity) : capacity(std::max(0, initialCapacity)), items(new int[capacity]) {}

IntList::~IntList() { delete[] items; }

// The array is reallocated only when too small, and its old contents are dropped because they are
// overwritten anyway; duplicates in source are kept, since only add keeps keys unique.
void IntList::assign(int n, const int* source) {
    n = std::max(0, n);
    if (capacity < n) {
        delete[] items;
        items = new int[n];
        capacity = n;
    }
    count = n;
    std::copy(source, source + n, items);
}

bool IntList::contains(int key) const { return std::find(items, items + count, key) != items + count; }

void IntList::add(int key) {
    if (contains(key)) return;
    if (count == capacity) {
        // A list made with no room must still grow.
        const int bigger = std::max(1, capacity * 2);
        int* grown = new int[bigger];
        std::copy(items, items + count, grown);
        delete[] items;
        items = grown;
        capacity = bigger;
    }
    items[count++] = key;
}

// With capacity 0 the add grows the room to 1.
void IntList::reset() {
    count = 0;
    add(0);
}
