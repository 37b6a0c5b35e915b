// Where the title banner's two strips come to rest: on the board, clear of its car-ports and
// spray-shops and of each other, the name as near the top as it can be, the subtitle as near
// the bottom, each centred when it can be, else at a side.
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

// For strips of the given sizes over the objects of gObjectGrid.
BannerPlaces titleBannerPlaces(float nameW, float nameH, float subtitleW, float subtitleH);

// A strip and its text sized to the text on one line, or on two lines of about half the width.
void fitBanner(GuiElement* host, TextElement* caption, int lines);

// The places of the two strips, the subtitle turned to two lines when one finds no clear place.
BannerPlaces placeTitleBanner(GuiElement* name, GuiElement* subtitle, TextElement* subtitleText);
