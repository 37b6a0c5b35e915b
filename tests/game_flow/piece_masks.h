// The pixels a car-port or a spray-shop covers, read off the OpenGL renderer: the piece is
// drawn alone (body, then its signals or signs) in every state its lamps and signs pass
// through, once over black and once over white, and a pixel belongs to it where it covers at
// least a quarter of it (white and black then differ by at most three quarters). A mask holds
// the pixels as offsets from the top-left corner of the piece's tile, in board pixels, so
// that one drawing serves every level and tile where the same piece stands.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/draw/board_art.h"
#include "model/car_port.h"
#include "model/spray_shop.h"
#include "render/opengl/opengl_renderer.h"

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
    int drawings() const { return drawingCount; }

private:
    PieceMask maskOf(const std::vector<Drawing>& states);

    OpenGLRenderer& gl;
    int width, height;
    const BoardArt& art;
    std::map<std::string, PieceMask> carPorts, sprayShops;
    int drawingCount = 0;
};
