// Image header recognition for both byte orders of the header.
#include "render/image_header.h"

ImageHeader readImageHeader(const unsigned char* d, size_t length) {
    if (length >= kImageHeaderLength) {
        if (d[0] == 'I' && d[1] == 'M' && d[2] == 'G') return {d[3], kImageHeaderLength};
        if (d[1] == 'G' && d[2] == 'M' && d[3] == 'I') return {d[0], kImageHeaderLength};
    }
    return {0, 0};
}
