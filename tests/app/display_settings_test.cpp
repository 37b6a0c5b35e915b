// Display and audio settings: first-run defaults, the save and load round trip, and levels
// kept within what the mixer takes.
#include <gtest/gtest.h>

#include "app/display_settings.h"
#include "app/registry_key.h"
#include "registry_backend.h"

namespace {
using Type = RegistryValueType;

class DisplaySettingsTest : public RegistryBackendTest {
protected:
    // Puts the globals back to the defaults the first-load test expects, so values set by one test
    // do not reach the next; the backend's own teardown runs last.
    void TearDown() override {
        restoreDefaults();
        RegistryBackendTest::TearDown();
    }
    static void restoreDefaults() {
        gFullScreenSetting = 1;
        gBitDepthSetting = 1;
        gSfxVolume = 128;
        gMusicVolume = 255;
        gAmbientVolume = 128;
        gStreamVolume = 255;
        gMuteAllSetting = 0;
    }
};

// On an empty key, loading writes every setting with its default: volumes and flags as DWORDs, the
// two links as empty strings.
TEST_P(DisplaySettingsTest, TheFirstLoadCreatesTheKeyWithEveryDefault) {
    loadDisplaySettings(kTestKeyPath);
    const struct {
        const char* name;
        unsigned value;
    } dwords[] = {{"FullScreen", 1},   {"bitDepth", 1},       {"sfxVolume", 128}, {"musVolume", 255},
                  {"ambVolume", 128},  {"streamVolume", 255}, {"muteAll", 0},     {"ShowLink", 0}};
    for (const auto& d : dwords) {
        SCOPED_TRACE(d.name);
        // Reads the value back straight from the backend, so the test sees what was written rather
        // than the globals.
        const StoredValue v = stored(d.name);
        ASSERT_TRUE(v.present);
        EXPECT_EQ(v.type, Type::Dword);
        EXPECT_EQ(v.bytes, dword(d.value));
    }
    for (const char* name : {"ILink", "VisitURL"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(stored(name).type, Type::String);
        EXPECT_EQ(stored(name).bytes, text(""));
    }
    EXPECT_EQ(gSfxVolume, 128);
    EXPECT_EQ(gFullScreenSetting, 1);
}

TEST_P(DisplaySettingsTest, SavedSettingsLoadBack) {
    gFullScreenSetting = 0;
    gBitDepthSetting = 0;
    gSfxVolume = 10;
    gMusicVolume = 20;
    gAmbientVolume = 30;
    gStreamVolume = 40;
    gMuteAllSetting = 1;
    saveDisplaySettings(kTestKeyPath);
    // Saving writes only the settings the user can change.
    EXPECT_FALSE(stored("ShowLink").present);  // the links are only ever written as defaults
    // Resetting before the load proves the values below came from the store and not from the
    // globals left by the save.
    restoreDefaults();
    loadDisplaySettings(kTestKeyPath);
    EXPECT_EQ(gFullScreenSetting, 0);
    EXPECT_EQ(gBitDepthSetting, 0);
    EXPECT_EQ(gSfxVolume, 10);
    EXPECT_EQ(gMusicVolume, 20);
    EXPECT_EQ(gAmbientVolume, 30);
    EXPECT_EQ(gStreamVolume, 40);
    EXPECT_EQ(gMuteAllSetting, 1);
}

TEST_P(DisplaySettingsTest, LevelsOutsideZeroTo255AreHeldAtTheNearestEnd) {
    put("sfxVolume", Type::Dword, dword(1000));
    // Stored as unsigned 4294967291, it still ends at 0, the lower end of the range.
    put("musVolume", Type::Dword, dword(static_cast<unsigned>(-5)));
    // A binary value of the wrong type and length is not taken, so the ambient level keeps its
    // default of 128.
    put("ambVolume", Type::Binary, {1, 2, 3, 4, 5, 6, 7, 8});
    put("ILink", Type::String, text("http://example.invalid/"));
    loadDisplaySettings(kTestKeyPath);
    EXPECT_EQ(gSfxVolume, 255);
    EXPECT_EQ(gMusicVolume, 0);
    EXPECT_EQ(gAmbientVolume, 128);
    EXPECT_STREQ(gILink.text(), "http://example.invalid/");
}

// Each test runs once for every registry backend, with the backend named in the test name.
INSTANTIATE_TEST_SUITE_P(Stores, DisplaySettingsTest, ::testing::ValuesIn(registryBackends()), registryBackendName);
}  // namespace
