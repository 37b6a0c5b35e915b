// GuiDocument: the GUI resource set as the data build sees it, between its readable
// source and the stored bytes of archive entry 290. Every reference is already a number
// (an index or a lookup id); the names are labels for messages and for printing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Where an item was written; line 0 when it was decoded from stored bytes.
struct SourcePlace {
    std::string file;
    int line = 0;
};

// "file:line: " for messages about an item written in a source, else "".
inline std::string placePrefix(const SourcePlace& place) {
    return place.line > 0 ? place.file + ":" + std::to_string(place.line) + ": " : "";
}

struct GuiStringDef {
    std::string name;
    std::string text;  // 8-bit characters, no NUL
    SourcePlace place;
};

// An image stored in the data (recolourOf < 0) or a recoloured copy of an earlier one.
struct GuiImageDef {
    std::string name;
    int recolourOf = -1;           // index of an earlier image, or -1
    std::string header;            // embedded: "", "png" or "jpeg" (the 4-byte header put in front)
    std::vector<uint8_t> data;     // embedded: the image file's bytes, without the header
    std::string file;              // embedded: the file they come from, as the source names it
    std::array<float, 9> matrix{}; // recoloured: the colour matrix, row-major
    SourcePlace place;
};

struct GuiRectDef {
    std::string name;
    int16_t x = 0, y = 0, w = 0, h = 0;
    SourcePlace place;
};

// A bitmap font: its stored record, made by "corvanel-tool font", and its texture table.
struct GuiFontDef {
    std::string name;
    std::string file;              // the record file, as the source names it
    std::vector<uint8_t> record;   // the font record's bytes
    std::vector<int16_t> textures; // one image index per texture the record declares
    SourcePlace place;
};

// One entry of a point list: a child (by lookup id) and four corner points.
struct GuiPointDef {
    int16_t childId = 0;
    std::array<int16_t, 8> xy{};   // x1, y1, x2, y2, x3, y3, x4, y4
    SourcePlace place;
};

// A button state: the texture to look for in the child images, its replacement and the
// state's rectangle (rect only in ButtonWithRects records). -1: none.
struct GuiButtonStateDef {
    int16_t match = -1;
    int16_t replacement = -1;
    int16_t rect = -1;
};

// An element record with its subtree. Only the fields of its record type are stored.
struct GuiElementDef {
    std::string name;    // "" for an anonymous element
    int type = 0;        // GuiRecordType
    int16_t id = -1;     // lookup id; a tree root carries its tree index, anonymous elements -1
    int16_t x = 0, y = 0, w = 0, h = 0;
    bool hidden = false;      // flag bit 7 clear: neither Visible nor Enabled
    bool disabled = false;    // flag bit 6 clear: not Enabled
    bool noHitTest = false;   // flag bit 5 set

    // Image (1) and TiledImage (8)
    int16_t image = -1;
    int16_t rect = -1;
    int16_t imageFlags = 0;        // TiledImage: ImageFlag bits; TileX/TileY announce the scales
    float tileScaleX = 1.0f;
    float tileScaleY = 1.0f;

    // ColourBox (2), Shape (6), ColouredText (9, stored when textFlags has Styled)
    uint32_t colour = 0xFFFFFFFF;  // 0xAARRGGBB

    // Text (3) and ColouredText (9)
    std::string text;
    int16_t font = -1;
    int16_t textFlags = 0;
    float scale = 1.0f;
    bool wobble = false;           // stored as 1; then amplitude and period follow
    uint8_t wobbleAmplitude = 0;
    int16_t wobblePeriod = 0;

    // Button (4: normal, hover, disabled; no rects) and ButtonWithRects (7: all four)
    std::array<GuiButtonStateDef, 4> buttonStates{};  // normal, hover, disabled, pressed

    // Shape (6)
    uint8_t shape = 0;
    uint8_t shapeFlags = 0;
    uint8_t lineWidth = 1;

    // PointList (10)
    std::vector<GuiPointDef> points;

    std::vector<GuiElementDef> children;
    SourcePlace place;

    uint8_t recordFlags() const {
        return uint8_t(type | (noHitTest ? 0x20 : 0) | (disabled ? 0 : 0x40) | (hidden ? 0 : 0x80));
    }
};

struct GuiKeyDef {
    int16_t time = 0;        // frame (100 ms)
    int16_t action = -1;     // action-list index, or -1
    int16_t x = 0, y = 0;
    uint8_t easing = 0;      // TransitionEasing
    uint8_t flags = 1;       // the kept bits 0-1; 0 detaches
    bool hasOpacity = false; // stored with flag bit 7
    uint8_t opacity = 255;
    bool hasExtra = false;   // stored with flag bit 6
    float extra = 1.0f;
    SourcePlace place;

    uint8_t storedFlags() const { return uint8_t(flags | (hasOpacity ? 0x80 : 0) | (hasExtra ? 0x40 : 0)); }
};

struct GuiTrackDef {
    int16_t elementId = 0;   // as findElement takes it: below the tree count a tree index
    uint8_t anchor = 0;      // TransitionAnchor
    std::vector<GuiKeyDef> keys;
    SourcePlace place;
};

struct GuiTransitionDef {
    std::string name;
    std::vector<GuiTrackDef> tracks;
    SourcePlace place;
};

// One action; which fields are stored depends on its kind (GuiActionKind).
struct GuiActionDef {
    int16_t kind = 0;
    int16_t elementId = -1;  // element actions
    int16_t value = 0;       // image, rect, command, list or transition number by kind
    uint8_t red = 0, green = 0, blue = 0;
    bool flag = false;       // SetEnabled: enabled; StartTransition: delayed
    std::string text;        // SetText
    SourcePlace place;
};

struct GuiActionListDef {
    std::string name;
    std::vector<GuiActionDef> actions;
    SourcePlace place;
};

// The seven sections, in their stored order.
struct GuiDocument {
    std::vector<GuiStringDef> strings;
    std::vector<GuiImageDef> images;
    std::vector<GuiRectDef> rects;
    std::vector<GuiFontDef> fonts;
    std::vector<GuiElementDef> trees;
    std::vector<GuiTransitionDef> transitions;
    std::vector<GuiActionListDef> actionLists;
};
