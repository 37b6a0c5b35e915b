// The pixels a car-port, a spray-shop or a decoration covers, read off the OpenGL renderer:
// the piece is drawn alone (body, then its signals or signs) in every state its lamps and
// signs pass through, once over black and once over white, and a pixel belongs to it where it
// covers at least a quarter of it (white and black then differ by at most three quarters). A
// mask holds the pixels as offsets from the top-left corner of the piece's tile (from a
// decoration's point), in board pixels, so that one drawing serves every level and tile where
// the same piece stands.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/draw/board_art.h"
#include "model/car_port.h"
#include "model/scenery_group.h"
#include "model/spray_shop.h"
#include "render/opengl/opengl_renderer.h"

struct Level;

struct PixelOffset {
    int dx, dy;
};
using PieceMask = std::vector<PixelOffset>;
using Drawing = std::function<void(Renderer&)>;

struct CanvasArea {
    int x, y, w, h;
};

// Whether each pixel of the area is covered by what one of the drawings draws (on a cleared
// frame of the current size, in screen pixels), row by row.
std::vector<bool> drawnPixels(OpenGLRenderer& gl, int width, int height, const CanvasArea& area,
                              const std::vector<Drawing>& drawings);

class PieceMasks {
public:
    PieceMasks(OpenGLRenderer& gl, int width, int height, const BoardArt& art)
        : gl(gl), width(width), height(height), art(art) {}

    // A car-port as it starts on the board, with its own send and receive lists; or, in the
    // timed mode, where any car-port may be asked to send or take any colour, with both lamp
    // rows, the emergency sign and the request indicator.
    const PieceMask& carPort(const CarPort& port, bool timed);
    const PieceMask& sprayShop(const SprayShop& given);
    // A decoration of the type at a point with this x (its sign mirrors the sprite), with the
    // point at offset (0, 0).
    const PieceMask& decoration(int type, int x);
    // Whether a pixel of the decoration at the point is one of the piece's on its tile.
    bool meet(const PieceMask& piece, int tileX, int tileY, const PieceMask& decoration, SceneryPoint point);
    // How many of the piece's opaque pixels the decoration at the point changes where the
    // game's level pass draws the two together: those it is drawn over.
    int hiddenPixels(const CarPort& port, bool timed, int type, SceneryPoint point);
    int hiddenPixels(const SprayShop& shop, int type, SceneryPoint point);
    // The pixels of the piece (drawn as hiddenPixels draws it) that the game lays beneath every
    // upper decoration: its lamps and signs on the ground.
    PieceMask beneathUpperDecorations(const CarPort& port, bool timed);
    PieceMask beneathUpperDecorations(const SprayShop& shop);
    int drawings() const { return drawingCount; }

private:
    PieceMask maskOf(const std::vector<Drawing>& states);
    // The level's pieces with the tile's corner at the anchor, then what follows in screen pixels.
    std::vector<uint32_t> drawn(const Level& level, int tileX, int tileY, ArgbColour clear,
                                const Drawing& then = nullptr);
    int hiddenPixels(const std::string& key, int type, SceneryPoint point, Level& alone, Level& together, int tileX,
                     int tileY);
    PieceMask beneathUpperDecorations(const std::string& key, Level& alone, int tileX, int tileY);

    struct Alone {
        std::vector<uint32_t> overBlack;
        std::vector<size_t> opaque;  // the pixels it covers whole
    };
    const Alone& aloneOf(const std::string& key, Level& piece, int tileX, int tileY);

    OpenGLRenderer& gl;
    int width, height;
    const BoardArt& art;
    std::map<std::string, PieceMask> carPorts, sprayShops, decorations;
    std::map<std::string, Alone> alone;                    // by the piece's key
    std::map<std::string, int> hidden;                     // by the piece's and the decoration's
    std::map<const PieceMask*, std::vector<bool>> covers;  // a piece's pixels around its tile
    int drawingCount = 0;
};
