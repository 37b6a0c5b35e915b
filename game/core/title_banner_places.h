// Where the title banner's two strips come to rest: on the board, clear of its car-ports and
// spray-shops, of its junctions (their whole tiles where there is room) and of each other; the
// name as near the top as it can be, the subtitle as near the bottom, each centred when it can
// be, else at a side or between.
#pragma once

class GuiElement;
class TextElement;

struct BannerPlace {
    float x, y;
    bool clear;  // false: no clear place, the strip stands at its usual one
};
struct BannerPlaces {
    BannerPlace name, subtitle;
};

// How much of each junction of gTileCodes a strip keeps off.
enum class JunctionClearance { WholeTiles, Arrows, None };

// For strips of the given sizes over the objects of gObjectGrid and the junctions.
BannerPlaces titleBannerPlaces(float nameW, float nameH, float subtitleW, float subtitleH, JunctionClearance junctions);

// A strip and its text sized to the text on one line, or on lines of about an equal share of it.
void fitBanner(GuiElement* host, TextElement* caption, int lines);

// The places of the two strips, the subtitle turned to more lines when one finds no clear place:
// off the junctions' tiles on one line or two, else off their arrows on up to three, else clear
// of the pieces alone.
BannerPlaces placeTitleBanner(GuiElement* name, GuiElement* subtitle, TextElement* subtitleText);
