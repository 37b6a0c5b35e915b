// Triangle shapes of the backdrops (archive entry 264), shared by reference count.
#pragma once

#include <vector>

class ByteStream;

struct ShapeTriangle {
    float x1, y1, x2, y2, x3, y3;  // shape units, about -1..1
};

struct Shape {
    std::vector<ShapeTriangle> triangles;
    int referenceCount = 1;  // the reader's reference
};

// Takes one more reference; returns the shape.
Shape* retainShape(Shape* shape);
// Drops one reference; the shape is freed with its last one.
void releaseShape(Shape* shape);

class ShapeLibrary {
public:
    std::vector<Shape*> shapes;  // one reference each
    int count() const { return static_cast<int>(shapes.size()); }
    Shape* at(int index) const { return shapes[index]; }
};

// The backdrop presets draw shapes up to index 19, so a smaller library is refused.
inline constexpr int kMinimumShapeCount = 20;

// int16 triangle count, then six floats per triangle; null on a short read or a negative count.
Shape* readShape(ByteStream& in);
// int16 shape count, then the shapes, the first stored becoming the last index. Null on any
// bad shape (what was read is released), a negative count or fewer than kMinimumShapeCount.
ShapeLibrary* readShapeLibrary(ByteStream& in);
// Drops the library's references; shapes still held by backdrops stay alive.
void freeShapeLibrary(ShapeLibrary* library);
