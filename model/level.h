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
class Renderer;

inline constexpr int kMaxArrows = 16;
inline constexpr int kMaxHints = 4;
inline constexpr int kMaxCarPorts = 32;
inline constexpr int kMaxSprayShops = 32;
inline constexpr int kMaxNameLength = 48;
inline constexpr int kMaxSubtitleLength = 48;
inline constexpr int kMaxNoteLength = 32;
inline constexpr int kMaxRating = 10;
inline constexpr int gHintMinutes[] = {1, 2, 5, 10, 15, 30};  // the times a hint may open at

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
    // Nothing on the board: no road, scenery, arrow, car-port or spray-shop (a bank's filler).
    bool isBlank() const;

    // Hint i's fields; -1 (null for the arrow) when i is not below the hint count.
    int hintArrowIndex(int i) const { return hasHint(i) ? (hintArrows >> (4 * i)) & 15 : -1; }
    int hintX(int i) const { return hasHint(i) ? (hintXs >> (4 * i)) & 15 : -1; }
    int hintY(int i) const { return hasHint(i) ? (hintYs >> (4 * i)) & 15 : -1; }
    int hintMinutes(int i) const { return hasHint(i) ? static_cast<int>((hintMinutesWord >> (8 * i)) & 255u) : -1; }
    ArrowPiece* hintArrow(int i) const;
    void removeHint(int i);
    // Stores and returns valid; needs the lane table. Draws a red bar along every faulty tile
    // edge when a renderer is given.
    bool validate(Renderer* renderer = nullptr);

    // Editing (level_editing.cpp). Adding refuses (false) beyond the limits and changes nothing.
    bool addCarPort(CarPort* port);      // takes ownership; sets its tile's code
    bool addSprayShop(SprayShop* shop);  // takes ownership; sets its tile's road
    void removeCarPort(CarPort* port);   // frees it; the tile code is left to the caller
    void removeSprayShop(SprayShop* shop);
    bool addSceneryPoint(int type, int x, int y);
    void removeSceneryPoint(int type, int x, int y);
    // The decoration under board point (x, y); type -1 when there is none.
    void sceneryAt(int x, int y, int* type, int* pointX, int* pointY) const;
    int arrowIndex(const ArrowPiece* arrow) const;
    int hintOfArrow(const ArrowPiece* arrow) const;
    bool addHint(const ArrowPiece* arrow, int minutes, int column, int row);
    bool setHintMinutes(int i, int minutes);
    bool setHintX(int i, int column);
    bool setHintY(int i, int row);
    int unusedHintMinutes() const;
    int hintAt(int column, int row) const;
    // Moving the whole level, and the live object grid, by one tile with wrap-around.
    void shiftLeft();
    void shiftRight();
    void shiftUp();
    void shiftDown();
    void centreOnTiles();
    void mirror();
    // The backdrop themes its decorations call for, one bit per theme; 0x01 when none does.
    int backdropThemes() const;

private:
    bool readBody(ByteStream& stream);
    bool hasHint(int i) const { return i >= 0 && i < hintCount; }
    void shiftBy(int dc, int dr);
};

TileCode levelTileAt(const Level& level, int column, int row);  // 0 beyond the board
