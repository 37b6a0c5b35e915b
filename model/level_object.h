// The header that begins every board object, and the object kinds.
#pragma once

#include <cstdint>

enum class ObjectKind : uint8_t { Arrow = 0, CarPort = 1, SprayShop = 2 };

inline constexpr uint8_t kUnsetByte = 255;

struct LevelObjectHeader {
    ObjectKind kind = static_cast<ObjectKind>(kUnsetByte);
    uint8_t direction = kUnsetByte;  // Direction
    uint8_t tileX = kUnsetByte;      // 0..7; 255 for an arrow waiting in the toolbar
    uint8_t tileY = kUnsetByte;      // 0..8

    void reset() {
        kind = static_cast<ObjectKind>(kUnsetByte);
        direction = tileX = tileY = kUnsetByte;
    }
    bool isOnTile(int x, int y) const { return tileX == x && tileY == y; }
};
