// Hosts have no Direct3D: a Direct3D texture there keeps its memory pixels only.
#include "render/direct3d/direct3d_texture.h"

Direct3DTexture::~Direct3DTexture() = default;

void Direct3DTexture::bind(int) {}
