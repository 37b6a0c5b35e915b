// ArchiveEntryId: the numeric ids of the resource archive's entries.
#pragma once

enum class ArchiveEntryId : int {
    TileShadow = 262,        // image
    DigitGlyphs = 263,       // image: counter digit glyphs
    ShapeLibrary = 264,      // backdrop shapes
    SprayShopSprites = 265,  // image
    CursorSprites = 266,     // image: software cursor frames
    LaneTable = 284,         // 384 bytes
    GuiResources = 290,      // the GUI resource set
    GameConstants = 299,     // 57 32-bit integers
    Songs = 300,             // 300-304: menu, planning, cars running, failed, completed
    Sounds = 400,            // 400-408: RIFF/WAVE sounds
    BuiltInBanks = 500,
    TimedModeBank = 600,
};

inline constexpr int kArchiveSongCount = 5;
inline constexpr int kArchiveSoundCount = 9;

// "LaneTable", "Songs+2", ... ; null for an id the game does not load.
const char* archiveEntryName(int id);
