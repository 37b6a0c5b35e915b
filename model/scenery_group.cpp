// Scenery groups: stored form, copying, growth and point removal.
#include "model/scenery_group.h"

#include <algorithm>

#include "core/byte_stream.h"
#include "core/exception.h"

SceneryGroup::~SceneryGroup() { delete[] points; }

SceneryGroup* SceneryGroup::read(ByteStream& stream) {
    SceneryGroup* group = new SceneryGroup();
    // On any IOException* thrown inside the block the partial group is freed and null returned.
    try {
        group->type = static_cast<uint16_t>(stream.readU16());
        const int count = static_cast<int>(stream.readU16());
        if (group->type >= kSceneryTypeCount || count > kMaxSceneryPoints) throw new IOException();
        // Each point takes two u16 words, so count × 4 bytes must remain; the check runs before
        // allocating, in 64 bits.
        if (!stream.hasBytesLeft(int64_t{count} * 4)) throw new IOException();
        // At least one element is allocated even for count 0, while capacity stays at count.
        group->points = new SceneryPoint[count > 0 ? count : 1];
        group->capacity = static_cast<int16_t>(count);
        for (int i = 0; i < count; ++i) {
            const int16_t x = static_cast<int16_t>(stream.readU16());
            const int16_t y = static_cast<int16_t>(stream.readU16());
            group->points[i] = {x, y};
        }
        // count is set only after every point is read.
        group->count = static_cast<int16_t>(count);
    } catch (IOException* e) {
        deleteException(e);
        delete group;
        return nullptr;
    }
    return group;
}

// Same layout as read; a mirrored negative x round-trips through the int16 cast.
void SceneryGroup::write(ByteStream& stream) const {
    stream.writeU16(type);
    stream.writeU16(static_cast<uint16_t>(count));
    for (int i = 0; i < count; ++i) {
        stream.writeU16(static_cast<uint16_t>(points[i].x));
        stream.writeU16(static_cast<uint16_t>(points[i].y));
    }
}

SceneryGroup* SceneryGroup::clone() const {
    SceneryGroup* copy = new SceneryGroup();
    copy->type = type;
    // The copy's capacity equals its count, so its first add grows it.
    copy->count = copy->capacity = count;
    copy->points = new SceneryPoint[count > 0 ? count : 1];
    std::copy(points, points + count, copy->points);
    return copy;
}

void SceneryGroup::grow() {
    // A group stored without points starts at 16 like a new one.
    const int newCapacity = capacity > 0 ? std::min(capacity * 2, kMaxSceneryPoints) : 16;
    // At kMaxSceneryPoints the doubled size is capped to the current one and nothing changes; 16
    // grows to 32.
    if (newCapacity <= capacity) return;
    SceneryPoint* grown = new SceneryPoint[newCapacity];
    std::copy(points, points + count, grown);
    delete[] points;
    points = grown;
    capacity = static_cast<int16_t>(newCapacity);
}

// Only the first matching point goes, the rest keeping their order; an absent point changes
// nothing.
void SceneryGroup::removePoint(int x, int y) {
    for (int i = 0; i < count; ++i) {
        if (points[i].x != x || points[i].y != y) continue;
        std::copy(points + i + 1, points + count, points + i);
        --count;
        return;
    }
}
