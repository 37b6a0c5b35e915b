// The main menu's news ticker and the options' volume sliders, as a player meets them.
#include <memory>

#include "app/display_settings.h"
#include "app/memory_registry_store.h"
#include "app/registry_key.h"
#include "audio/sound_group.h"
#include "audio/sound_mixer.h"
#include "game/gui_names.h"
#include "game/widgets/ticker_element.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "headless_fixture.h"

namespace {
class MenuWidgets : public HeadlessFixture {
protected:
    TickerElement* ticker() const {
        GuiElement* host = runner.element(GuiName::TickerHost);
        return host ? dynamic_cast<TickerElement*>(host->firstChild) : nullptr;
    }
    // Draw calls made inside the ticker's window in one frame.
    int drawsInTickerWindow() {
        const TickerElement* t = ticker();
        runner.step();
        runner.drawFrame();
        int draws = 0;
        bool inside = false;
        for (const RecordedCall& call : runner.renderer().calls()) {
            if (call.op == "setClipRect") {
                inside = call.args.size() == 4 && call.args[0] == int(t->absoluteX) &&
                         call.args[1] == int(t->absoluteY) && call.args[2] == t->clipRect->w;
            } else if (inside && call.op.rfind("draw", 0) == 0) {
                ++draws;
            }
        }
        return draws;
    }
};
}  // namespace

TEST_F(MenuWidgets, TheNewsRunsWhenTheMenuOpensAndTakesItsItemsInTurn) {
    runner.runFor(2000);  // the letterbox opens and the menu slides in
    ASSERT_TRUE(runner.isAttached(GuiName::TickerPanel));
    TickerElement* t = ticker();
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->incoming, runner.element(GuiName::TickerItem0));
    EXPECT_GT(drawsInTickerWindow(), 0);

    for (int item : {GuiName::TickerItem1, GuiName::TickerItem2}) {
        const GuiElement* before = t->incoming;
        for (int i = 0; i < 200 && t->incoming == before; ++i) runner.step();
        ASSERT_EQ(t->incoming, runner.element(item));
        EXPECT_EQ(t->outgoing, before);  // the one that reached the top goes on out
        EXPECT_TRUE(runner.isAttached(item));
        EXPECT_GT(drawsInTickerWindow(), 0);
    }
    EXPECT_FALSE(runner.isAttached(GuiName::TickerItem0));  // gone once two have followed it
}

namespace {
// The options screen with an effects output to turn up and down: the headless build has
// none, so the mixer is told it has one and kept muted, which refuses every play.
class VolumeSliders : public ::testing::Test {
protected:
    VolumeSliders() { setRegistryStore(&registry); }
    ~VolumeSliders() override {
        gSoundAvailable = false;
        runner.reset();
        setRegistryStore(nullptr);
    }
    void openOptions() {
        runner = std::make_unique<HeadlessGame>(CORVANEL_GAME_FOLDER);
        runner->muted = true;
        ASSERT_TRUE(runner->start()) << runner->startError();
        gSoundAvailable = true;
        runner->runFor(2000);
        ASSERT_TRUE(runner->click(GuiName::MenuOptionsButton));
        runner->runFor(1000);
        ASSERT_TRUE(runner->isAttached(GuiName::EffectsVolumeHost));
    }
    // A drag on the slider in host from its left end to x pixels right of the host.
    void drag(int host, int x) {
        const GuiElement* h = runner->element(host);
        const int y = static_cast<int>(h->absoluteY + h->rect.h / 2);
        const int left = static_cast<int>(h->absoluteX);
        runner->pressAt(left + 12, y);
        runner->moveTo(left + x, y);
        runner->releaseAt(left + x, y);
        runner->step();
    }
    static int storedVolume(const char* name) {
        saveDisplaySettings(kSettingsKeyPath);  // as the shell does when the game ends
        RegistryKey key(kSettingsKeyPath, false, gRegistryRoot);
        return key.getDword(name, -1);
    }

    MemoryRegistryStore registry;
    std::unique_ptr<HeadlessGame> runner;
};
}  // namespace

TEST_F(VolumeSliders, DraggingTheEffectsSliderSetsTheMixerAndTheStoredSetting) {
    openOptions();
    struct Case {
        int x;  // pixels from the host's left edge
        int volume;
    };
    // The track runs from 10 pixels in to 22 pixels before the right end.
    for (const Case& c : {Case{-40, 0}, Case{400, 255}, Case{10 + 79, 127}, Case{168, 255}}) {
        drag(GuiName::EffectsVolumeHost, c.x);
        EXPECT_EQ(gSfxVolume, c.volume) << c.x;
        const float shaped = 1.0f - (1.0f - c.volume / 255.0f) * (1.0f - c.volume / 255.0f);
        EXPECT_FLOAT_EQ(gSoundGroups[kEffectsGroup].master, shaped) << c.x;
        EXPECT_EQ(storedVolume("sfxVolume"), c.volume) << c.x;
    }
    EXPECT_EQ(gMouseCaptureElement, nullptr);  // released with the button
}

TEST_F(VolumeSliders, TheMusicSliderStaysWithoutAMusicOutput) {
    openOptions();
    const int before = gMusicVolume;
    drag(GuiName::MusicVolumeHost, 20);
    EXPECT_EQ(gMusicVolume, before);
    EXPECT_EQ(storedVolume("musVolume"), before);
    EXPECT_FALSE(runner->element(GuiName::MusicVolumeHost)->firstChild->hasFlags(ElementFlag::Enabled));
}
