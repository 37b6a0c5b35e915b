// Vertex-buffer pool: creation with halving, ring locks, release and re-creation around
// device resets.
#include "render/direct3d/win32/vertex_buffer_pool.h"

#include "render/direct3d/vertex_ring.h"
#include "render/direct3d/win32/direct3d_globals.h"

// Head of a singly linked list; each new node is pushed in front.
PooledVertexBuffer* gVertexBufferPool = nullptr;

// The node joins the pool before its buffer is attempted, so it stays listed even if no buffer
// could be made.
PooledVertexBuffer::PooledVertexBuffer(uint32_t fvf, bool isDynamic)
    : next(gVertexBufferPool), dynamic(isDynamic), format(fvf) {
    gVertexBufferPool = this;
    createBuffer();
}

PooledVertexBuffer::~PooledVertexBuffer() { releaseBuffer(); }

// Clearing locked lets lock work again after re-creation; writePosition is kept.
void PooledVertexBuffer::releaseBuffer() {
    if (buffer) buffer->Release();
    buffer = nullptr;
    locked = false;
}

void PooledVertexBuffer::createBuffer() {
    IDirect3DDevice8* device = direct3DDevice();
    const uint32_t stride = vertexStride(format);
    // Does nothing when a buffer exists, when there is no device, or when the format has no
    // stride. When every size fails, buffer stays null and capacity keeps its old value.
    if (buffer || !device || stride == 0) return;
    const DWORD usage = dynamic ? D3DUSAGE_WRITEONLY | D3DUSAGE_DYNAMIC : D3DUSAGE_WRITEONLY;
    const D3DPOOL pool = dynamic ? D3DPOOL_DEFAULT : D3DPOOL_MANAGED;
    for (uint32_t size = kPoolBufferVertices; size >= kPoolBufferMinVertices; size /= 2) {
        if (SUCCEEDED(device->CreateVertexBuffer(size * stride, usage, format, pool, &buffer)) && buffer) {
            capacity = size;
            return;
        }
        buffer = nullptr;
    }
}

// With no device, index 0 is returned; every other refusal returns the current writePosition, and
// the state changes only after a successful Lock. Dynamic nodes take their position and lock mode
// from reserveRing. Static nodes only append, so with capacity 65536 and position 65500, a request
// for 100 is refused because 65600 exceeds the capacity; the 64-bit sum keeps the check from
// wrapping.
VertexLock PooledVertexBuffer::lock(uint32_t n) {
    if (!direct3DDevice()) return {nullptr, 0};
    if (!buffer) createBuffer();
    if (!buffer || locked) return {nullptr, writePosition};
    uint32_t position = writePosition;
    DWORD flags = 0;
    if (dynamic) {
        const RingLock ring = reserveRing(position, capacity, n);
        if (!ring.granted) return {nullptr, writePosition};
        flags = ring.discard ? D3DLOCK_DISCARD : D3DLOCK_NOOVERWRITE;
    } else if (n == 0 || uint64_t(position) + n > capacity) {
        return {nullptr, writePosition};
    } else {
        position += n;
    }
    // For static nodes position was advanced by n, so first is the old write position.
    const uint32_t first = position - n;
    const uint32_t stride = vertexStride(format);
    BYTE* data = nullptr;
    if (FAILED(buffer->Lock(first * stride, n * stride, &data, flags)) || !data) return {nullptr, writePosition};
    writePosition = position;
    locked = true;
    return {data, first};
}

// With no buffer, nothing is locked, so the call tries to re-create the buffer instead.
void PooledVertexBuffer::unlock() {
    if (!direct3DDevice()) return;
    if (!buffer) {
        createBuffer();
        return;
    }
    if (locked) buffer->Unlock();
    locked = false;
}

PooledVertexBuffer* acquireVertexBuffer(uint32_t format, uint32_t vertices, bool dynamic) {
    if (!direct3DDevice()) return nullptr;
    for (PooledVertexBuffer* node = gVertexBufferPool; node; node = node->next) {
        if (node->format != format || node->dynamic != dynamic) continue;
        // A dynamic node is returned whatever the size, because the ring handles wrapping; a
        // static node must still have room for the vertices.
        if (dynamic || uint64_t(node->writePosition) + vertices <= node->capacity) return node;
    }
    return new PooledVertexBuffer(format, dynamic);
}

void releaseDynamicVertexBuffers() {
    // Stream 0 is cleared before the dynamic buffers are released; static buffers in the managed
    // pool are kept.
    if (IDirect3DDevice8* device = direct3DDevice()) device->SetStreamSource(0, nullptr, 0);
    for (PooledVertexBuffer* node = gVertexBufferPool; node; node = node->next) {
        if (node->dynamic) node->releaseBuffer();
    }
}

// Only dynamic nodes are rebuilt, and their writePosition is left as it was.
void recreateDynamicVertexBuffers() {
    if (!direct3DDevice()) return;
    for (PooledVertexBuffer* node = gVertexBufferPool; node; node = node->next) {
        if (node->dynamic) node->createBuffer();
    }
}

// Each node is unlinked before it is deleted, so the pool ends empty.
void freeVertexBufferPool() {
    while (PooledVertexBuffer* node = gVertexBufferPool) {
        gVertexBufferPool = node->next;
        delete node;
    }
}
