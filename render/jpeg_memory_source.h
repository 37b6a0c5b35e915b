// The in-memory source manager through which libjpeg reads JPEG data from a buffer.
#pragma once

#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

// Installs (once per decompressor) and points the memory source at data.
void setJpegMemorySource(j_decompress_ptr decompressor, const char* data, unsigned length);

// fill_input_buffer: hands the whole buffer again.
boolean memorySourceFill(j_decompress_ptr decompressor);
// skip_input_data: advances, but never past the bytes that remain.
void memorySourceSkip(j_decompress_ptr decompressor, long count);
