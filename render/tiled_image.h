// TiledImage: an image split into tile textures (the target of a screen capture), and
// the area-weighted resampling that fills it.
#pragma once

class Texture;

struct TiledImage {
    int width = 0;
    int height = 0;        // negative: rows are stored bottom-up
    int tileWidth = 0;
    int tileHeight = 0;
    int tileCount = 0;
    int tilesPerRow = 0;
    Texture** tiles = nullptr;

    void markDirty();      // every tile uploads again
};

// Resamples a 4-bytes-per-pixel image of width x height into the tiles. Pitches are in
// pixels; 0 means the source width and the tiled image's width.
void resampleIntoTiles(const unsigned char* rgba, int width, int height, TiledImage* tiled, int sourcePitch,
                       int targetPitch);
