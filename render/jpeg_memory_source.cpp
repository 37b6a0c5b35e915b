// libjpeg source manager over a memory buffer, allocated from the decompressor's
// permanent pool so it lives exactly as long as the decompressor.
#include "render/jpeg_memory_source.h"

#include <jerror.h>

namespace {
struct JpegMemorySource {
    jpeg_source_mgr manager;  // first, so the library's pointer is also ours
    const JOCTET* data;
    size_t length;
};

void memorySourceNothing(j_decompress_ptr) {}
}  // namespace

void setJpegMemorySource(j_decompress_ptr decompressor, const char* data, unsigned length) {
    if (!decompressor->src) {
        decompressor->src = static_cast<jpeg_source_mgr*>((*decompressor->mem->alloc_small)(
            reinterpret_cast<j_common_ptr>(decompressor), JPOOL_PERMANENT, sizeof(JpegMemorySource)));
    }
    JpegMemorySource* source = reinterpret_cast<JpegMemorySource*>(decompressor->src);
    source->data = reinterpret_cast<const JOCTET*>(data);
    source->length = length;
    source->manager.next_input_byte = source->data;
    source->manager.bytes_in_buffer = length;
    source->manager.init_source = memorySourceNothing;
    source->manager.term_source = memorySourceNothing;
    source->manager.fill_input_buffer = memorySourceFill;
    source->manager.skip_input_data = memorySourceSkip;
    source->manager.resync_to_restart = jpeg_resync_to_restart;
}

boolean memorySourceFill(j_decompress_ptr decompressor) {
    JpegMemorySource* source = reinterpret_cast<JpegMemorySource*>(decompressor->src);
    // The whole buffer was handed over at the start, so a fill means the data ran out.
    // Handing the same bytes over again would loop for ever on a truncated image.
    ERREXIT(decompressor, source->length == 0 ? JERR_INPUT_EMPTY : JERR_INPUT_EOF);
    return FALSE;
}

void memorySourceSkip(j_decompress_ptr decompressor, long count) {
    if (count <= 0) return;
    jpeg_source_mgr* manager = decompressor->src;
    const size_t skipped = size_t(count) < manager->bytes_in_buffer ? size_t(count) : manager->bytes_in_buffer;
    manager->next_input_byte += skipped;
    manager->bytes_in_buffer -= skipped;
}
