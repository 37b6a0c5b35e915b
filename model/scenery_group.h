// All decorations of one scenery type in a level, as points in board pixels.
#pragma once

#include <cstdint>

class ByteStream;

inline constexpr int kSceneryTypeCount = 127;
inline constexpr int kMaxSceneryPoints = 16384;  // the most that doubling from 16 reaches in 16 bits

struct SceneryPoint {
    int16_t x;  // horizontal centre; negative when the sprite is drawn mirrored, centred at -x
    int16_t y;  // bottom edge
    bool operator==(const SceneryPoint&) const = default;
};

struct SceneryGroup {
    uint16_t type = 0;     // index into the scenery catalogue
    int16_t count = 0;
    int16_t capacity = 0;
    SceneryPoint* points = nullptr;

    SceneryGroup() = default;
    ~SceneryGroup();
    SceneryGroup(const SceneryGroup&) = delete;
    SceneryGroup& operator=(const SceneryGroup&) = delete;

    // Null when the stream runs short, the type is outside the catalogue or there are
    // more points than a group can hold.
    static SceneryGroup* read(ByteStream& stream);
    void write(ByteStream& stream) const;
    SceneryGroup* clone() const;
    void grow();  // 16 points at first, then twice as many, never beyond kMaxSceneryPoints
    void removePoint(int x, int y);
};
