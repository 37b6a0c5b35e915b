// The resource archive's entries, declared once for the game's load and the data build:
// number, name, kind, and whether the game cannot start without it.
#pragma once

inline constexpr const char kArchiveFileName[] = "vantrel.pak";  // in the game's working directory

enum class ArchiveEntryKind { Image, Shapes, LaneTable, Interface, Constants, Song, Sound, Banks };

// X(name, first id, number of consecutive ids, kind, needed by the game's load)
#define CORVANEL_ARCHIVE_ENTRIES(X) \
    X(TileShadow, 262, 1, Image, true) \
    X(DigitGlyphs, 263, 1, Image, false)      /* counter digit glyphs */ \
    X(ShapeLibrary, 264, 1, Shapes, true)     /* backdrop shapes */ \
    X(SprayShopSprites, 265, 1, Image, false) \
    X(CursorSprites, 266, 1, Image, false)    /* software cursor frames */ \
    X(LaneTable, 284, 1, LaneTable, true)     /* 384 bytes */ \
    X(GuiResources, 290, 1, Interface, true)  /* the GUI resource set */ \
    X(GameConstants, 299, 1, Constants, true) /* 57 32-bit integers */ \
    X(Songs, 300, 5, Song, false)             /* menu, planning, cars running, failed, completed */ \
    X(Sounds, 400, 9, Sound, true)            /* RIFF/WAVE sounds */ \
    X(BuiltInBanks, 500, 1, Banks, true)      /* a count byte, then the banks */ \
    X(TimedModeBank, 600, 1, Banks, true)

enum class ArchiveEntryId : int {
#define CORVANEL_ARCHIVE_ENTRY_ID(name, id, count, kind, needed) name = id,
    CORVANEL_ARCHIVE_ENTRIES(CORVANEL_ARCHIVE_ENTRY_ID)
#undef CORVANEL_ARCHIVE_ENTRY_ID
};

inline constexpr int kArchiveSongCount = 5;
inline constexpr int kArchiveSoundCount = 9;

struct ArchiveEntrySpec {
    const char* name;
    int firstId;
    int count;
    ArchiveEntryKind kind;
    bool needed;
};

inline constexpr ArchiveEntrySpec kArchiveEntrySpecs[] = {
#define CORVANEL_ARCHIVE_ENTRY_SPEC(name, id, count, kind, needed) {#name, id, count, ArchiveEntryKind::kind, needed},
    CORVANEL_ARCHIVE_ENTRIES(CORVANEL_ARCHIVE_ENTRY_SPEC)
#undef CORVANEL_ARCHIVE_ENTRY_SPEC
};

// The declaration covering id, or null for an id the game does not load.
const ArchiveEntrySpec* findArchiveEntrySpec(int id);
// "LaneTable", "Songs+2", ... ; null for an id the game does not load.
const char* archiveEntryName(int id);
