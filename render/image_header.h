// The optional 4-byte header in front of stored images, naming their format.
#pragma once

#include <cstddef>

inline constexpr int kImageTypeJpeg = 1;  // any other type means PNG
inline constexpr int kImageTypePng = 2;   // the PNG type the data build writes
inline constexpr size_t kImageHeaderLength = 4;

struct ImageHeader {
    int type;       // kImageTypeJpeg or a PNG type
    size_t length;  // header bytes in front of the image: 0 or kImageHeaderLength
};

// Recognises 'I','M','G',type and type,'G','M','I'; without either, type 0 and no header.
ImageHeader readImageHeader(const unsigned char* data, size_t length);
