// What the game draws over the level besides the cars: the arrows and the editor's hints,
// the signals and sign overlays of the objects, and the countdowns of emergency cars.
#pragma once

class BitmapFont;
class Renderer;
struct BoardArt;
struct CountdownCars;
struct Level;
struct Rect;

// The arrow icon of a colour set and direction in the arrow sheet; false for a set or
// direction outside the sheet.
bool arrowSource(int direction, int colourSet, Rect* source);

// The level's placed arrows, half transparent while the cars run or hints are shown; in the
// editor also the hints' arrows (ghosted) and minutes.
void drawLevelArrows(Renderer& r, const Level& level, const BoardArt& art, BitmapFont* hintFont, bool editor,
                     bool ghostArrows);
// The timed mode's placed arrows: the oldest four, newest first, fading with age.
void drawTimedPlacedArrows(Renderer& r, const Level& level, const BoardArt& art);
// Car-port signals, then spray-shop sign overlays.
void drawObjectOverlays(Renderer& r, const Level& level, const BoardArt& art);
// The seconds left of each collected emergency car over its roof, with its blue and red
// lights; empties the list.
void drawCountdownBubbles(Renderer& r, const BoardArt& art, BitmapFont* font, CountdownCars& cars, bool driveOnLeft);
