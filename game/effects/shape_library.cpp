// Reading and sharing the backdrop shapes.
#include "game/effects/shape_library.h"

#include <cstdint>

#include "core/byte_stream.h"
#include "core/exception.h"

namespace {
// Six four-byte floats per triangle make 24 bytes. readShape checks that the stream still holds
// count times this before it allocates.
constexpr int kTriangleBytes = 6 * 4;
}

Shape* retainShape(Shape* shape) {
    // There is no null check, so the caller must pass a live shape.
    ++shape->referenceCount;
    return shape;
}

void releaseShape(Shape* shape) {
    // Null is accepted, which lets freeShapeLibrary walk a partly filled library.
    if (shape != nullptr && --shape->referenceCount == 0) delete shape;
}

Shape* readShape(ByteStream& in) {
    try {
        // The 16-bit value is read as signed, so stored counts of 0x8000 and above come out
        // negative and are refused.
        const int count = static_cast<int16_t>(in.readU16());
        // Checked before allocating, so that a bad count cannot ask for a huge array.
        if (count < 0 || !in.hasBytesLeft(int64_t{count} * kTriangleBytes)) return nullptr;
        Shape* shape = new Shape;
        // The new shape starts with the reader's single reference.
        shape->triangles.resize(count);
        for (ShapeTriangle& t : shape->triangles) {
            t.x1 = in.readFloat();
            t.y1 = in.readFloat();
            t.x2 = in.readFloat();
            t.y2 = in.readFloat();
            t.x3 = in.readFloat();
            t.y3 = in.readFloat();
        }
        return shape;
    } catch (IOException* e) {
        deleteException(e);
        return nullptr;
    }
}

ShapeLibrary* readShapeLibrary(ByteStream& in) {
    int count = 0;
    try {
        count = static_cast<int16_t>(in.readU16());
    } catch (IOException* e) {
        deleteException(e);
        return nullptr;
    }
    // A negative count is also below kMinimumShapeCount, so one test refuses both.
    if (count < kMinimumShapeCount) return nullptr;
    ShapeLibrary* library = new ShapeLibrary;
    // Slots start null so that freeing a half-read library releases only the shapes already
    // stored.
    library->shapes.resize(count, nullptr);
    // Shapes fill from the top index down: with a count of 20, the first shape read goes to index
    // 19 and the last to index 0.
    for (int index = count - 1; index >= 0; --index) {
        Shape* shape = readShape(in);
        if (shape == nullptr) {
            freeShapeLibrary(library);
            return nullptr;
        }
        library->shapes[index] = shape;
    }
    return library;
}

void freeShapeLibrary(ShapeLibrary* library) {
    if (library == nullptr) return;
    // Each shape loses the library's one reference and is deleted only if nothing else retained
    // it.
    for (Shape* shape : library->shapes) releaseShape(shape);
    delete library;
}
