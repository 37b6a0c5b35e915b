// Small PNG and JPEG images made in memory for the decoder tests.
#pragma once

#include <cstdint>
#include <vector>

using Bytes = std::vector<unsigned char>;

// PNG of colour type 0, 2, 3, 4 or 6 at bit depth 8 or 16; sample k of pixel (x, y) is
// sample(x, y, k). Type 3 uses a 4-entry palette; trns, when given, is the tRNS chunk.
Bytes makePng(int width, int height, int colourType, int bitDepth, unsigned (*sample)(int x, int y, int k),
              const Bytes& trns = {});
// Baseline JPEG with 3 (RGB) or 1 (grey) components.
Bytes makeJpeg(int width, int height, int components);
Bytes withPrefix(const Bytes& prefix, const Bytes& image);
