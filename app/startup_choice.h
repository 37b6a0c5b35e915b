// The start-up pass's decisions: the colour depth from its setting, the display (full
// screen or windowed, and the resolution slot) and the renderer from the command line.
#pragma once

class Renderer;

int bitDepthFromSetting(int setting);  // 0 gives 16; 16 and 32 themselves; anything else 32

// From the display-mode enumeration: forces full screen on a desktop below 16 bits, picks
// the slot and fixes the depth to what the slot offers; sets the game size.
void chooseStartDisplay();

// The whole command line compared without regard to case.
bool commandLineForbidsDirect3D(const char* commandLine);  // "-forcegl" or "-opengl"
bool commandLineForbidsOpenGl(const char* commandLine);    // "-forcedx" or "-dx"

// Direct3D 8 unless the command line forbids it, OpenGL when it is forbidden or fails;
// null when Direct3D fails and OpenGL is forbidden.
Renderer* createStartRenderer(const char* commandLine);
