// The real game on the built archive under the shell and its fake platform: while the shell
// holds the game (a full-screen window deactivated, a window minimised) no update runs, and
// the music and the sound groups go quiet all the same; they come back with the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/game_platform_bridge.h"
#include "audio/music_player.h"
#include "audio/sound_group.h"
#include "core/frame_clock.h"
#include "game/core/create_application.h"
#include "game/core/game_platform.h"
#include "gui/gui_system.h"
#include "../audio/fake_midi_stream_sink.h"
#include "fake_shell_platform.h"

namespace {
using namespace ShellMessage;

class ShellHoldsGame : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        previousFolder = std::filesystem::current_path().string();
        std::filesystem::current_path(CORVANEL_GAME_FOLDER);
        setMidiStreamSink(&midi);
    }
    void TearDown() override {
        delete gApplication;  // shuts the game down
        gApplication = nullptr;
        shutdownGuiSystem();
        setGamePlatform(nullptr);
        setMidiStreamSink(nullptr);
        std::filesystem::current_path(previousFolder);
        ShellTest::TearDown();
    }

    // The game as the start-up pass leaves it, then a second of its frames.
    void startGame(bool fullScreen) {
        platform.desktop = mode(640, 480, 32);
        platform.modes = {mode(640, 480, 32)};
        enumerateDisplayModes();
        gHas16BitModes = anySlotHas16BitMode();
        gHas32BitModes = anySlotHas32BitMode();
        gFullScreen = fullScreen;
        renderer = new RecordingRenderer(640, 480, RendererKind::Direct3D);
        gApplication = createApplication(renderer);
        installShellGamePlatform();
        ASSERT_TRUE(createMainWindow());
        ASSERT_TRUE(gApplication->createDevice());
        ASSERT_TRUE(gApplication->start()) << "no game data in " CORVANEL_GAME_FOLDER;
        gRestartRequested = 0;
        gGameStarted = true;
        gSkipNextActivation = 0;
        gApplication->resume();
        frames(60);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            time.advanceMs(16);
            gApplication->tick();
        }
    }
    intptr_t send(unsigned message, uintptr_t wParam = 0) { return mainWindowProc(gMainWindow, message, wParam, 0); }
    static float groupVolume(int group) { return gSoundGroups[group].master * gSoundGroups[group].level; }

    FakeMidiStreamSink midi;
    std::string previousFolder;
};

TEST_F(ShellHoldsGame, TheMusicPausesWhileTheShellHoldsTheGameAndResumesWithIt) {
    const struct {
        const char* how;
        bool fullScreen;
    } cases[] = {{"full screen, deactivated", true}, {"in a window, minimised", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        startGame(c.fullScreen);
        ASSERT_TRUE(isMusicPlaying()) << "the menu's song plays";
        ASSERT_GT(groupVolume(kEffectsGroup), 0.0f);
        const int pauses = midi.pauses, restarts = midi.restarts;

        if (c.fullScreen) {
            send(NcActivate, 0);
        } else {
            platform.iconic = true;
            send(MouseMove);  // the first message a minimised window sees pauses the game
        }
        ASSERT_TRUE(gApplicationPaused);
        frames(30);
        EXPECT_EQ(midi.pauses, pauses + 1) << "paused once, where the song was";
        EXPECT_EQ(midi.restarts, restarts);
        for (int group : {kEffectsGroup, kAmbientGroup, kStreamGroup}) EXPECT_EQ(groupVolume(group), 0.0f) << group;

        platform.iconic = false;
        send(NcActivate, 1);
        ASSERT_FALSE(gApplicationPaused);
        frames(2);
        EXPECT_EQ(midi.restarts, restarts + 1) << "the song goes on from where it was";
        EXPECT_EQ(midi.pauses, pauses + 1);
        EXPECT_GT(groupVolume(kEffectsGroup), 0.0f);
        EXPECT_TRUE(isMusicPlaying());

        delete gApplication;
        gApplication = nullptr;
        shutdownGuiSystem();
        delete renderer;
        renderer = nullptr;
        resetShellState();
        setShellPlatform(&platform);
    }
}

}  // namespace
