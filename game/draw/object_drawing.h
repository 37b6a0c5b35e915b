// Drawing car-ports and spray-shops: shadows, bodies, signals and sign overlays, thumbnails.
// Positions are board pixels; an object on its tile sits at (tile x * 64, tile y * 48 - 9).
#pragma once

class Renderer;
struct BoardArt;
struct CarPort;
struct SprayShop;

inline constexpr int kObjectRaise = 9;              // objects stand 9 pixels above their tile
inline constexpr float kOwnLayersDepth = 999.0f;    // a depth above 998 lets parts pick their own layer
inline constexpr float kPanelDepth = 0.0f;          // panels and previews: signs drawn opaque

// ---- car-ports
void drawCarPortShadow(Renderer& r, const CarPort& port, const BoardArt& art);
void drawCarPortBody(Renderer& r, const CarPort& port, const BoardArt& art, float x, float y, float depth);
void drawCarPortAtTile(Renderer& r, const CarPort& port, const BoardArt& art);
void drawCarPortThumbnail(Renderer& r, const CarPort& port, const BoardArt& art, float ox, float oy, float cw,
                          float ch);
// Chase lamps, the emergency sign and the request indicator, over the body.
void drawCarPortSignals(Renderer& r, const CarPort& port, const BoardArt& art);

// ---- spray-shops
void drawSprayShopShadow(Renderer& r, const SprayShop& shop, const BoardArt& art);
void drawSprayShopBody(Renderer& r, const SprayShop& shop, const BoardArt& art, float x, float y, float depth);
void drawSprayShopBodyAtTile(Renderer& r, const SprayShop& shop, const BoardArt& art);
void drawSprayShopThumbnail(Renderer& r, const SprayShop& shop, const BoardArt& art, float ox, float oy, float cw,
                            float ch);
// The four colour signs: from- and to-colours cross-fading, flashing while the shop sprays.
void drawSprayShopOverlay(Renderer& r, const SprayShop& shop, const BoardArt& art, float x, float y, float depth);
void drawSprayShopOverlayAtTile(Renderer& r, const SprayShop& shop, const BoardArt& art);
