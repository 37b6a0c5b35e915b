// The deferred sprite queue of the renderer base: depth buckets filled while
// Renderer::deferQuads is set and replayed top row first by flushDeferredQuads.
#include "render/deferred_quad.h"
#include "render/renderer.h"

bool Renderer::queueQuad(Texture* t, const Rect* dest, const Rect* source) {
    // Untinted quads take the tinted path with opaque white.
    return queueQuadTinted(t, 0xFFFFFFFF, dest, source);
}

bool Renderer::queueQuadTinted(Texture* t, ArgbColour c, const Rect* dest, const Rect* source) {
    // The bucket is kDeferredDepthBase - depth, so depth 600 goes to bucket 40; a bucket outside
    // 0..bucketCount_-1 refuses the quad with false.
    const float b = kDeferredDepthBase - depth;
    if (!(b >= 0.0f && b < float(bucketCount_))) return false;  // NaN is refused too
    DeferredQuad* node = takeDeferredNode();
    node->texture = t;
    node->colour = c;
    node->dest[0] = dest->x;
    node->dest[1] = dest->y;
    // The Rect's w and h fill the x2 and y2 slots and are replayed as the second corner.
    node->dest[2] = dest->w;
    node->dest[3] = dest->h;
    node->source[0] = source->x;
    node->source[1] = source->y;
    node->source[2] = source->w;
    node->source[3] = source->h;
    node->depth = depth;
    DeferredQuad*& bucket = buckets_[int(b)];
    // Pushed at the head, so within one bucket the last quad queued is drawn first.
    node->next = bucket;
    bucket = node;
    return true;
}

// An empty free list gets a new block of 32 nodes threaded onto it. Blocks are listed in
// quadPools_ and freed only together by freeDeferredQueue.
DeferredQuad* Renderer::takeDeferredNode() {
    if (!freeQuads_) {
        DeferredQuadPool* pool = new DeferredQuadPool{};
        pool->count = kDeferredQuadBlock;
        pool->next = quadPools_;
        quadPools_ = pool;
        for (DeferredQuad& node : pool->nodes) {
            node.next = freeQuads_;
            freeQuads_ = &node;
        }
    }
    DeferredQuad* node = freeQuads_;
    freeQuads_ = node->next;
    return node;
}

void Renderer::flushDeferredQuads() {
    const bool wasDeferring = deferQuads;
    // With deferQuads cleared, drawSpriteTinted draws now instead of queueing again.
    deferQuads = false;
    // Queued corners are scaled already: replay them unscaled, or they would be scaled twice.
    const float savedScale = scale;
    scale = 1.0f;
    for (int i = 0; i < bucketCount_; ++i) {
        DeferredQuad* node = buckets_[i];
        // The bucket is emptied before its nodes are drawn and returned to the free list.
        buckets_[i] = nullptr;
        while (node) {
            DeferredQuad* next = node->next;
            // Each quad is drawn at the depth it was queued at; the renderer keeps the last
            // replayed depth after the flush.
            setDepth(node->depth);
            drawSpriteTinted(node->texture, node->colour, node->dest[0], node->dest[1], node->dest[2],
                             node->dest[3], node->source[0], node->source[1], node->source[2], node->source[3]);
            node->next = freeQuads_;
            freeQuads_ = node;
            node = next;
        }
    }
    scale = savedScale;
    deferQuads = wasDeferring;
}

// Unlinking through a pointer to each link removes matching nodes anywhere in a bucket and keeps
// the others in order.
void Renderer::dropQueuedQuadsOf(const Texture* t) {
    for (int i = 0; i < bucketCount_; ++i) {
        for (DeferredQuad** link = &buckets_[i]; *link;) {
            DeferredQuad* node = *link;
            if (node->texture != t) {
                link = &node->next;
                continue;
            }
            *link = node->next;
            node->next = freeQuads_;
            freeQuads_ = node;
        }
    }
}

void Renderer::freeDeferredQueue() {
    while (quadPools_) {
        DeferredQuadPool* next = quadPools_->next;
        delete quadPools_;
        quadPools_ = next;
    }
    delete[] buckets_;
    buckets_ = nullptr;
    // The free list pointed into the deleted blocks, so it is cleared with them.
    freeQuads_ = nullptr;
}
