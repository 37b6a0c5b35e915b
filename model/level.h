// A level: texts, tiles, scenery, arrows, hints, car-ports and spray-shops, and its stored form.
#pragma once

#include <cstdint>

#include "core/string.h"
#include "model/arrow_piece.h"
#include "model/board_types.h"
#include "model/car_port.h"
#include "model/scenery_group.h"
#include "model/spray_shop.h"

class ByteStream;

inline constexpr int kMaxArrows = 16;
inline constexpr int kMaxHints = 4;
inline constexpr int kMaxCarPorts = 32;
inline constexpr int kMaxSprayShops = 32;
inline constexpr int kMaxNameLength = 48;
inline constexpr int kMaxSubtitleLength = 48;
inline constexpr int kMaxNoteLength = 32;
inline constexpr int kMaxRating = 10;

struct Level {
    int32_t offsetX = 0;  // screen offset of board pixel (0, 0) that centres the used area
    int32_t offsetY = 0;
    uint8_t valid = 0;    // the last validation: 1 when the level can be played
    String name;
    String subtitle;
    String note;
    TileCode* tiles;      // kTileCount codes, row-major
    int32_t sceneryGroupCount = 0;
    SceneryGroup* sceneryGroups[kSceneryTypeCount] = {};
    int32_t arrowCount = 0;
    ArrowPiece* arrows[kMaxArrows] = {};
    uint16_t hintCount = 0;
    uint16_t revealedHints = 0;   // bit i once hint i was revealed in this play
    uint16_t hintArrows = 0;      // hint i's arrow index in bits 4i..4i+3
    uint8_t rating = 1;
    uint32_t hintMinutesWord = 0; // hint i's minutes in bits 8i..8i+7
    uint16_t hintXs = 0;          // hint i's tile column in bits 4i..4i+3
    uint16_t hintYs = 0;          // and row
    int32_t carPortCount = 0;
    CarPort* carPorts[kMaxCarPorts] = {};
    int32_t sprayShopCount = 0;
    SprayShop* sprayShops[kMaxSprayShops] = {};
    int32_t unlockRequirement = 0;  // completed earlier levels needed to unlock it

    Level();
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    void setDefaultTexts();
    void setName(const char* text) { name.assign(text); }
    void setSubtitle(const char* text) { subtitle.assign(text); }
    void setNote(const char* text) { note.assign(text); }
    Level* clone() const;
    int storedSize() const;
    void write(ByteStream& stream) const;  // stream failures pass as IOException
    static Level* read(ByteStream& stream);  // null on any failure; never throws
    uint32_t checksum() const;

    int hintArrowIndex(int i) const { return (hintArrows >> (4 * i)) & 15; }
    int hintX(int i) const { return (hintXs >> (4 * i)) & 15; }
    int hintY(int i) const { return (hintYs >> (4 * i)) & 15; }
    int hintMinutes(int i) const { return static_cast<int>((hintMinutesWord >> (8 * i)) & 255u); }
    void removeHint(int i);
    bool validate();  // stores and returns valid; needs the lane table
    void centreOnTiles();
    void mirror();

private:
    bool readBody(ByteStream& stream);
};

TileCode levelTileAt(const Level& level, int column, int row);  // 0 beyond the board
