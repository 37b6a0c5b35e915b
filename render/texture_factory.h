// createTexture: the texture class that suits the current renderer.
#pragma once

#include "render/texture.h"

// A new, empty texture at the head of gTextureList; null without a current renderer or
// for a renderer kind that has no texture class.
Texture* createTexture();
