// The display and audio settings, loaded at the start-up pass and saved when the game ends.
#pragma once

#include "core/string.h"

extern int gFullScreenSetting;  // "FullScreen": start full screen
extern int gBitDepthSetting;    // "bitDepth": 0 means 16 bits, 16 and 32 themselves, others 32
extern int gSfxVolume;          // "sfxVolume": sound-effect group level, 0 to 255
extern int gMusicVolume;        // "musVolume": music level, 0 to 255
extern int gAmbientVolume;      // "ambVolume": ambient group level, 0 to 255
extern int gStreamVolume;       // "streamVolume": stream group level, 0 to 255
extern int gMuteAllSetting;     // "muteAll": all sound muted
extern int gShowLink;           // "ShowLink": read at start-up, used by nothing
extern String gILink;           // "ILink": read at start-up, used by nothing
extern String gVisitUrl;        // "VisitURL": read at start-up, used by nothing

void loadDisplaySettings(const char* keyPath);  // under gRegistryRoot, creating the key
void saveDisplaySettings(const char* keyPath);
