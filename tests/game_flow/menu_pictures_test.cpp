// The menus and the play screen as the player sees them, on frames the game draws through the
// OpenGL renderer on an offscreen Mesa context: the options' title in its panel's header, the
// notice that the sound is off read inside the panel, volume sliders that take no press
// looking shut, the bank screen's preview of the selected level kept apart from the
// clipboard, a Hint button lit only when a press shows something, and the car-port bubble's
// words true of every car-port of its level.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawn_flow_fixture.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"
#include "game/front_end/level_select_element.h"
#include "game/gui_names.h"
#include "game/widgets/car_port_tooltip_element.h"
#include "gui/gui_element.h"
#include "gui/gui_globals.h"
#include "gui/image_element.h"
#include "gui/pointer_state.h"
#include "gui/resource_set.h"
#include "gui/scaling_group_element.h"
#include "gui/text_element.h"
#include "model/car_port.h"
#include "model/level.h"
#include "model/level_bank.h"

namespace {
constexpr int kChangedBy = 24;  // a channel changed by more than this is ink

int channelStep(uint32_t a, uint32_t b) {
    int s = 0;
    for (int i = 0; i < 3; ++i) s = std::max(s, std::abs(channel(a, i) - channel(b, i)));
    return s;
}

// What an element adds to the frame: its ink against the frame drawn without it.
struct ElementInk {
    FramePixels with, ground;
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;  // inclusive bounds
    std::vector<std::pair<int, int>> pixels;
    bool empty() const { return pixels.empty(); }
    bool inside(const GuiElement& e) const {
        return x0 >= int(e.absoluteX) && y0 >= int(e.absoluteY) && x1 < int(e.absoluteX + e.rect.w) &&
               y1 < int(e.absoluteY + e.rect.h);
    }
    // The median contrast of the quarter of the ink that changes the most: a text's colour on
    // its ground.
    double contrast() const {
        std::vector<std::pair<int, double>> ink;
        for (auto [x, y] : pixels) ink.emplace_back(channelStep(with.at(x, y), ground.at(x, y)), contrastRatio(with.at(x, y), ground.at(x, y)));
        std::sort(ink.begin(), ink.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        ink.resize(std::max<size_t>(1, ink.size() / 4));
        std::sort(ink.begin(), ink.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        return ink[ink.size() / 2].second;
    }
    // The ground's colours on a ring `out` pixels outside the ink's bounds: one colour when the
    // ink sits on one box with room around it.
    bool ringIsOneColour(int out, uint32_t* colour) const {
        const uint32_t first = ground.at(x0 - out, y0 - out);
        for (int x = x0 - out; x <= x1 + out; ++x)
            for (int y : {y0 - out, y1 + out})
                if (channelStep(ground.at(x, y), first) > 8) return false;
        for (int y = y0 - out; y <= y1 + out; ++y)
            for (int x : {x0 - out, x1 + out})
                if (channelStep(ground.at(x, y), first) > 8) return false;
        *colour = first;
        return true;
    }
};

class MenuPictures : public DrawnFlowFixture {
protected:
    ElementInk inkOf(GuiElement* e) {
        runner->moveTo(0, 0);
        ElementInk ink;
        ink.with = frame();
        e->flags &= ~ElementFlag::Visible;
        ink.ground = frame();
        e->flags |= ElementFlag::Visible;
        for (int y = 0; y < ink.with.height; ++y)
            for (int x = 0; x < ink.with.width; ++x) {
                if (channelStep(ink.with.at(x, y), ink.ground.at(x, y)) <= kChangedBy) continue;
                ink.pixels.emplace_back(x, y);
                ink.x0 = std::min(ink.x0, x), ink.y0 = std::min(ink.y0, y);
                ink.x1 = std::max(ink.x1, x), ink.y1 = std::max(ink.y1, y);
            }
        return ink;
    }
    // The first text under root that reads text.
    static TextElement* textReading(GuiElement* root, const std::string& text) {
        if (auto* t = dynamic_cast<TextElement*>(root); t && t->text && text == t->text) return t;
        for (GuiElement* c = root->firstChild; c; c = c->nextSibling)
            if (TextElement* t = textReading(c, text)) return t;
        return nullptr;
    }
    void openOptions() {
        ASSERT_TRUE(click(GuiName::MenuOptionsButton));
        ASSERT_TRUE(settle());
    }
    void pointAt(int x, int y) {
        runner->moveTo(x, y);
        runner->moveTo(x, y);
    }
};

TEST_P(MenuPictures, TheOptionsTitleSitsInItsPanelAndTheNoticeThatTheSoundIsOffReadsInsideIt) {
    ASSERT_NO_FATAL_FAILURE(openOptions());
    GuiElement* screen = gGuiResources->findElement(GuiName::OptionsBack);
    while (screen->parent && screen->parent != gGuiRoot) screen = screen->parent;
    GuiElement* panel = screen->firstChild;
    while (panel && !dynamic_cast<ImageElement*>(panel)) panel = panel->nextSibling;
    ASSERT_NE(panel, nullptr);
    TextElement* title = textReading(screen, "Options");
    ASSERT_NE(title, nullptr);
    const ElementInk titleInk = inkOf(title);
    ASSERT_FALSE(titleInk.empty());
    EXPECT_TRUE(titleInk.inside(*panel)) << "the title is drawn from " << titleInk.x0 << ", " << titleInk.y0
                                         << ", off its panel's header";

    ASSERT_TRUE(click(GuiName::MuteOption));
    ASSERT_TRUE(settle());
    GuiElement* notice = gGuiResources->findElement(GuiName::MutedSign);
    ASSERT_TRUE(notice->hasFlags(ElementFlag::Visible));
    const ElementInk ink = inkOf(notice);
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.contrast(), 4.5) << "\"The sound is off.\" reads too faintly";
    // Down from the notice's last row of ink to the panel's edge, on the ground it is drawn on.
    const int x = (ink.x0 + ink.x1) / 2;
    int edge = ink.y1 + 1;
    while (edge < ink.ground.height && channelStep(ink.ground.at(x, edge), ink.ground.at(x, ink.y1)) <= kChangedBy) ++edge;
    EXPECT_GE(edge - ink.y1, 6) << "the notice touches the panel's edge at y " << edge;
}

// Without a sound output the sliders take no press: they show a hand nowhere and their bars
// are drawn dim, not as the live slider draws them.
TEST_P(MenuPictures, VolumeSlidersThatTakeNoPressLookShutAndShowNoHand) {
    ASSERT_NO_FATAL_FAILURE(openOptions());
    for (int host : {GuiName::EffectsVolumeHost, GuiName::MusicVolumeHost}) {
        GuiElement* slider = gGuiResources->findElement(host)->firstChild;
        ASSERT_NE(slider, nullptr);
        ASSERT_FALSE(slider->hasFlags(ElementFlag::Enabled)) << "the headless game has no sound output";
        const int cx = int(slider->absoluteX + slider->rect.w / 2), cy = int(slider->absoluteY + slider->rect.h / 2);
        gPointerOverClickable = 0;
        pointAt(cx, cy);
        runner->drawFrame();
        EXPECT_EQ(gPointerOverClickable, 0) << host << ": a hand over a slider that takes no press";

        const auto brightest = [&](const FramePixels& f) {
            double most = 0;
            for (int y = int(slider->absoluteY); y < int(slider->absoluteY + slider->rect.h); ++y)
                for (int px = int(slider->absoluteX); px < int(slider->absoluteX + slider->rect.w); ++px)
                    most = std::max(most, relativeLuminance(f.at(px, y)));
            return most;
        };
        runner->moveTo(0, 0);
        const double shut = brightest(frame());
        slider->flags |= ElementFlag::Enabled;  // drawn as a live one, with no update between
        const double live = brightest(frame());
        slider->flags &= ~ElementFlag::Enabled;
        EXPECT_LT(shut, live * 0.5) << host << ": the shut slider's bars look as live as a working one's";
    }
}

// The selected level's preview lies on the box of its name; the clipboard has a box of its
// own, apart from it, under its label.
TEST_P(MenuPictures, TheSelectedLevelsPreviewSitsWithItsNameApartFromTheClipboard) {
    delete gUserBank1->levels[0];
    gUserBank1->levels[0] = gBuiltInBanks[1]->levels[0]->clone();
    ASSERT_TRUE(click(GuiName::MenuEditorButton));
    ASSERT_TRUE(settle());
    GuiElement* preview = gGuiResources->findElement(GuiName::BankPreviewHost)->firstChild;
    ASSERT_NE(preview, nullptr);
    TextElement* name = game().frontEnd.slotGrid->nameText;
    ASSERT_TRUE(name && name->text && *name->text) << "no level selected";
    const ElementInk previewInk = inkOf(preview), nameInk = inkOf(name);
    ASSERT_FALSE(previewInk.empty());
    ASSERT_FALSE(nameInk.empty());
    uint32_t previewGround = 0, nameGround = 0, labelGround = 0;
    ASSERT_TRUE(previewInk.ringIsOneColour(3, &previewGround)) << "the preview lies on no box of its own";
    ASSERT_TRUE(nameInk.ringIsOneColour(3, &nameGround));
    EXPECT_LE(channelStep(previewGround, nameGround), 8) << "the preview lies off the box of the level's name";

    GuiElement* label = textReading(gGuiRoot, "Clipboard");
    ASSERT_NE(label, nullptr);
    const ElementInk labelInk = inkOf(label);
    ASSERT_FALSE(labelInk.empty());
    ASSERT_TRUE(labelInk.ringIsOneColour(3, &labelGround));
    // Between the two boxes lies something of another colour than either.
    bool apart = false;
    const int x = (labelInk.x0 + labelInk.x1) / 2;
    for (int y = previewInk.y1 + 1; y < labelInk.y0 && !apart; ++y)
        apart = channelStep(labelInk.ground.at(x, y), labelGround) > 8 && channelStep(labelInk.ground.at(x, y), previewGround) > 8;
    EXPECT_TRUE(apart || labelInk.y0 < previewInk.y1) << "the Clipboard label reads as the selected level's";
}

// A custom level with no hint lights Hint only when a press on it shows something: with a
// subtitle, the title banner comes back; with neither it stays shut and a press does nothing.
TEST_P(MenuPictures, TheHintButtonIsLitOnlyWhenAPressShowsSomething) {
    writeBankFile("Custom", 1);
    ASSERT_TRUE(click(GuiName::MenuCustomButton));
    ASSERT_TRUE(click(GuiName::FileRow1));
    ASSERT_TRUE(click(GuiName::FileDialogOk));
    ASSERT_TRUE(settle());
    ASSERT_NE(gCustomBank, nullptr);
    Level* level = gCustomBank->levels[0];
    while (level->hintCount > 0) level->removeHint(0);
    level->setSubtitle("");
    startLevelFromPlayButton();
    ASSERT_TRUE(runUntil([] { return gTitleBannerTimer <= 0; }, 7000));
    ScalingGroupElement* hint = game().elements.hintButton;
    const auto lit = [&] {
        bool on = true;
        for (int i = 0; i < 3; ++i) {
            runner->step();
            on = on && hint->hasFlags(ElementFlag::Enabled);
        }
        return on;
    };
    const auto unlit = [&] {
        bool off = true;
        for (int i = 0; i < 3; ++i) {
            runner->step();
            off = off && !hint->hasFlags(ElementFlag::Enabled);
        }
        return off;
    };
    EXPECT_TRUE(unlit()) << "Hint lit with nothing to show";
    frame(std::string("hint-shut-") + (GetParam() ? "left" : "right"));
    clickAt(hint, 300);
    EXPECT_LE(gTitleBannerTimer, 0) << "a press on the shut Hint button acted";

    gCurrentLevel->setSubtitle("Mind the hill");
    EXPECT_TRUE(lit()) << "Hint shut though the subtitle would show";
    clickAt(hint, 300);
    EXPECT_GT(gTitleBannerTimer, 0) << "the title banner did not come back";
}

// What the car-port bubble says of pointing at a car-port holds for every car-port of its
// level: each its words take in shows its cars when pointed at.
TEST_P(MenuPictures, TheCarPortBubbleSaysWhichCarPortsShowTheirCars) {
    for (int i = 0; i < 3; ++i) gBuiltInBanks[0]->completedMask |= 1u << i;
    ASSERT_TRUE(click(GuiName::MenuCareerButton));
    ASSERT_TRUE(settle());
    clickAt(game().frontEnd.levelSelect->entries[3], 300);
    ASSERT_EQ(game().frontEnd.levelSelect->selectedLevel, 3);
    startLevelFromPlayButton();
    ASSERT_TRUE(runUntil([this] { return runner->isAttached(GuiName::TutorialCarPortBubble); }, 4000));
    runner->runFor(600);
    const TextElement* words = nullptr;
    for (GuiElement* c = gGuiResources->findElement(GuiName::TutorialCarPortBubble)->firstChild; c; c = c->nextSibling)
        if (auto* t = dynamic_cast<TextElement*>(c); t && t->text && std::string(t->text).find("Point at") != std::string::npos)
            words = t;
    ASSERT_NE(words, nullptr) << "the bubble says nothing of pointing at a car-port";
    const std::string said = words->text;
    frame(std::string("car-port-bubble-") + (GetParam() ? "left" : "right"));
    const auto sendsSeveral = [](const CarPort& p) {
        for (int i = 1; i < p.sendLength; ++i)
            if ((p.sendColours >> (4 * i) & 15) != (p.sendColours & 15)) return true;
        return false;
    };
    const struct {
        const char* words;
        bool (*takesIn)(const CarPort&);
    } claims[] = {
        {"Point at one to see all its cars", [](const CarPort&) { return true; }},
        {"Point at one that sends several colours", nullptr},
    };
    bool known = false;
    for (const auto& claim : claims) {
        if (said.find(claim.words) == std::string::npos) continue;
        known = true;
        auto* tooltip = static_cast<CarPortTooltipElement*>(game().carPortTooltip);
        for (int i = 0; i < gCurrentLevel->carPortCount; ++i) {
            CarPort* port = gCurrentLevel->carPorts[i];
            if (claim.takesIn ? !claim.takesIn(*port) : !sendsSeveral(*port)) continue;
            pointAt(gBoardOffsetX + port->tileX * kTileUnits + kTileUnits / 2,
                    gBoardOffsetY + port->tileY * kTileScreenHeight + kTileScreenHeight / 2);
            runner->runFor(200);
            EXPECT_TRUE(tooltip->carPort == port && tooltip->hasFlags(ElementFlag::Visible))
                << "\"" << claim.words << "\", but the car-port at " << int(port->tileX) << ", " << int(port->tileY)
                << " shows no cars";
            pointAt(0, 0);
            runner->runFor(400);
        }
    }
    EXPECT_TRUE(known) << "the bubble's words are none of those this test knows: " << said;
}

// The news lines scroll on a box of their own below their title: where they are cut at the
// top they leave that box, and never seem to pass under the title.
TEST_P(MenuPictures, TheNewsLinesScrollOnABoxApartFromTheirTitle) {
    GuiElement* host = gGuiResources->findElement(GuiName::TickerHost);
    GuiElement* panel = gGuiResources->findElement(GuiName::TickerPanel);
    ASSERT_TRUE(host && panel);
    TextElement* title = textReading(panel, "Corvanel News");
    ASSERT_NE(title, nullptr);
    const ElementInk titleInk = inkOf(title);
    uint32_t titleGround = 0;
    ASSERT_FALSE(titleInk.empty());
    ASSERT_TRUE(titleInk.ringIsOneColour(2, &titleGround));
    int framesWithALineAtTheTop = 0;
    for (int i = 0; i < 12; ++i) {
        runner->runFor(450);
        const ElementInk news = inkOf(host);
        if (news.empty()) continue;
        uint32_t newsGround = 0;
        ASSERT_TRUE(news.ringIsOneColour(2, &newsGround)) << "frame " << i << ": the news lies on no box of its own";
        EXPECT_GT(channelStep(newsGround, titleGround), 8) << "frame " << i << ": the news shares the title's ground";
        EXPECT_GT(news.y0, titleInk.y1 + 4) << "frame " << i;
        framesWithALineAtTheTop += news.y0 <= int(host->absoluteY) + 2;
    }
    EXPECT_GT(framesWithALineAtTheTop, 0) << "no line was seen leaving at the top";
}

INSTANTIATE_TEST_SUITE_P(DriveSides, MenuPictures, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Left" : "Right"; });
}  // namespace
