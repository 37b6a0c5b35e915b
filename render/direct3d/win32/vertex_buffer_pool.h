// The pool of Direct3D vertex buffers, one per node and vertex format. Dynamic nodes are
// filled like a ring (see vertex_ring.h) and live in the default pool, so they are
// released before a device reset and made again after it. Windows build only.
#pragma once

#include <cstdint>

struct IDirect3DVertexBuffer8;

struct VertexLock {
    void* vertices;  // null: draw nothing
    uint32_t first;  // index of the first locked vertex in the buffer
};

class PooledVertexBuffer {
public:
    PooledVertexBuffer(uint32_t format, bool dynamic);  // linked in front of the pool
    ~PooledVertexBuffer();                              // releases its buffer

    // Makes the buffer when there is none: 65536 vertices, halved on failure down to 128.
    void createBuffer();
    // Locks n vertices. Refuses 0 and more than the capacity, and a nested lock.
    VertexLock lock(uint32_t n);
    void unlock();
    void releaseBuffer();

    PooledVertexBuffer* next;
    bool locked = false;
    bool dynamic;
    uint32_t capacity = 0;       // vertices
    uint32_t writePosition = 0;  // first vertex not yet handed out
    uint32_t format;             // flexible vertex format code
    IDirect3DVertexBuffer8* buffer = nullptr;
};

extern PooledVertexBuffer* gVertexBufferPool;

// The first node of the format that is dynamic (when dynamic is asked for) or static with
// room for the vertices; else a new node, even when its buffer could not be made.
// Null without a Direct3D object or device.
PooledVertexBuffer* acquireVertexBuffer(uint32_t format, uint32_t vertices, bool dynamic);
void releaseDynamicVertexBuffers();
void recreateDynamicVertexBuffers();
void freeVertexBufferPool();
