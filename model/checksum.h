// The product-sum check word of level identities and level-bank files.
#pragma once

#include <cstdint>

struct ProductSumChecksum {
    uint16_t sum = 0;
    uint16_t product = 1;  // level identities start from 0, level-bank files from 1

    uint32_t word() const { return uint32_t{product} << 16 | sum; }
};

// One step: sum += b; product *= b for b != 0; a product of 0 becomes 1.
void addChecksumByte(ProductSumChecksum& check, uint8_t b);
