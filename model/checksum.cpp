// The product-sum checksum step.
#include "model/checksum.h"

// A product wrapped to 0 (512 × 128 = 65536 in 16 bits) restarts from 1.
void addChecksumByte(ProductSumChecksum& check, uint8_t b) {
    check.sum = static_cast<uint16_t>(check.sum + b);
    if (b != 0) check.product = static_cast<uint16_t>(uint32_t{check.product} * b);
    if (check.product == 0) check.product = 1;
}
