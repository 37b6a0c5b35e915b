// Reading and writing the display and audio settings.
#include "app/display_settings.h"

#include <algorithm>

#include "app/registry_key.h"

namespace {
constexpr int kDefaultFullScreen = 1;
constexpr int kDefaultBitDepth = 1;
constexpr int kDefaultSfxVolume = 128;
constexpr int kDefaultMusicVolume = 255;
constexpr int kDefaultAmbientVolume = 128;
constexpr int kDefaultStreamVolume = 255;
constexpr int kDefaultMuteAll = 0;
constexpr int kDefaultShowLink = 0;
constexpr int kMaxVolume = 255;

// The mixer and the music player take levels of 0 to 255 only.
int getVolume(RegistryKey& key, const char* name, int defaultLevel) {
    // Example: a stored 300 becomes 255 and -5 becomes 0. Settings that are not read through this
    // are taken as stored, without clamping.
    return std::clamp(key.getDword(name, defaultLevel), 0, kMaxVolume);
}
}  // namespace

int gFullScreenSetting = kDefaultFullScreen;
int gBitDepthSetting = kDefaultBitDepth;
int gSfxVolume = kDefaultSfxVolume;
int gMusicVolume = kDefaultMusicVolume;
int gAmbientVolume = kDefaultAmbientVolume;
int gStreamVolume = kDefaultStreamVolume;
int gMuteAllSetting = kDefaultMuteAll;
int gShowLink = kDefaultShowLink;
String gILink("");
String gVisitUrl("");

void loadDisplaySettings(const char* keyPath) {
    // The key is opened with creation allowed, so a first run reads every default.
    RegistryKey key(keyPath, true, gRegistryRoot);
    gShowLink = key.getDword("ShowLink", kDefaultShowLink);
    gILink = key.getString("ILink", "");
    gVisitUrl = key.getString("VisitURL", "");
    // The stored bitDepth value is copied unchanged; app_main turns it into a depth with
    // bitDepthFromSetting.
    gFullScreenSetting = key.getDword("FullScreen", kDefaultFullScreen);
    gBitDepthSetting = key.getDword("bitDepth", kDefaultBitDepth);
    gSfxVolume = getVolume(key, "sfxVolume", kDefaultSfxVolume);
    gMusicVolume = getVolume(key, "musVolume", kDefaultMusicVolume);
    gAmbientVolume = getVolume(key, "ambVolume", kDefaultAmbientVolume);
    gStreamVolume = getVolume(key, "streamVolume", kDefaultStreamVolume);
    gMuteAllSetting = key.getDword("muteAll", kDefaultMuteAll);
}

// Only these seven values are written; ShowLink, ILink and VisitURL are never written back.
void saveDisplaySettings(const char* keyPath) {
    RegistryKey key(keyPath, true, gRegistryRoot);
    key.setDword("FullScreen", gFullScreenSetting);
    key.setDword("bitDepth", gBitDepthSetting);
    key.setDword("sfxVolume", gSfxVolume);
    key.setDword("musVolume", gMusicVolume);
    key.setDword("ambVolume", gAmbientVolume);
    key.setDword("streamVolume", gStreamVolume);
    key.setDword("muteAll", gMuteAllSetting);
}
