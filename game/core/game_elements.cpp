// Looking up the interface elements the game's own code works on.
#include "game/core/game_elements.h"

#include <cstdio>

#include "game/gui_names.h"
#include "gui/button_element.h"
#include "gui/gui_lookup.h"
#include "gui/image_element.h"
#include "gui/scaling_group_element.h"
#include "gui/text_element.h"
#include "gui/wobble_text_element.h"

namespace {
// Wraps a GuiLookup and keeps only the first failure. Once any lookup fails, every later call
// returns at once, so the error string names the first element at fault and no later one.
class Finder {
public:
    Finder(GuiLookup& resources, std::string* error) : resources_(resources), error_(error) {}

    // Looks id up and checks its type with dynamic_cast. A missing element and one of another type
    // both leave *out null. A missing one is reported with no kind ("is missing"), a wrongly typed
    // one with the kind given. After an earlier failure *out is still set to null.
    template <class T>
    void find(int id, T** out, const char* kind) {
        *out = nullptr;
        if (failed_) return;
        GuiElement* e = resources_.findElement(static_cast<int16_t>(id));
        T* typed = dynamic_cast<T*>(e);
        if (!typed) fail(id, e ? kind : nullptr);
        *out = typed;
    }
    void element(int id, GuiElement** out) { find(id, out, "element"); }
    void text(int id, TextElement** out) { find(id, out, "text element"); }
    void group(int id, ScalingGroupElement** out) { find(id, out, "scaling group"); }

    // The n siblings that follow first, each as it comes.
    void siblings(GuiElement* first, int firstId, GuiElement** out, int n) {
        if (failed_) return;
        GuiElement* e = first;
        for (int i = 0; i < n; ++i, e = e ? e->nextSibling : nullptr) {
            if (!e) return fail(firstId, "row of siblings");
            out[i] = e;
        }
    }

    // The first child of parent with the type code, as element id's part.
    void childOfType(GuiElement* parent, int id, int typeCode, GuiElement** out) {
        *out = nullptr;
        if (failed_) return;
        // parent is dereferenced, so the caller must pass a non-null one. Children are searched in
        // their order, and the first match wins.
        for (GuiElement* c = parent->firstChild; c; c = c->nextSibling)
            if (c->typeCode() == typeCode) {
                *out = c;
                return;
            }
        fail(id, "parent of a colour box");
    }

    bool failed() const { return failed_; }

private:
    // snprintf cuts the message to 159 characters. Every caller checks failed_ first, so this runs
    // at most once per Finder.
    void fail(int id, const char* kind) {
        failed_ = true;
        char message[160];
        if (kind) std::snprintf(message, sizeof message, "Interface element %d is not the %s the game needs.", id, kind);
        else std::snprintf(message, sizeof message, "Interface element %d is missing.", id);
        *error_ = message;
    }

    GuiLookup& resources_;
    std::string* error_;
    bool failed_ = false;
};
}  // namespace

// Every lookup runs in the order written, sharing one Finder. Once one fails, the later fields
// that go through find are set to null, and the result is false.
bool lookUpGameElements(GuiLookup& resources, GameElements* out, std::string* error) {
    using namespace GuiName;
    Finder f(resources, error);
    GameElements& e = *out;
    f.element(BoardPanel, &e.boardPanel);
    f.element(FrontEndOverlay, &e.frontEndOverlay);
    f.element(FirstShowHoldA, &e.firstShowHolds[0]);
    f.element(FirstShowHoldB, &e.firstShowHolds[1]);
    f.element(FirstShowHoldC, &e.firstShowHolds[2]);
    f.text(VersionLabel, &e.versionLabel);
    f.group(MenuPulseLeader, &e.pulseLeader);
    f.group(MenuPulseFollower, &e.pulseFollower);
    f.element(ClockPanel, &e.clockPanel);
    f.element(AttemptsPanel, &e.attemptsPanel);
    f.element(RunButton, &e.runButton);
    f.element(LevelNameBanner, &e.levelNameBanner);
    f.element(SubtitleBanner, &e.subtitleBanner);
    f.element(ArrowToolbar, &e.arrowToolbar);
    f.element(ToolPanel, &e.toolPanel);
    // The guard is needed because childOfType dereferences its parent. When toolPanel is null, the
    // Finder has already failed.
    if (e.toolPanel) f.childOfType(e.toolPanel, ToolPanel, GuiElementType::ColourBox, &e.toolPreviewBox);
    f.element(ToolChooser, &e.toolChooser);
    f.find(ToolChooseRoadButton, &e.toolChoices[0], "button");
    f.find(ToolChooseCarPortButton, &e.toolChoices[1], "button");
    f.find(ToolChooseSprayShopButton, &e.toolChoices[2], "button");
    f.find(ToolChooseSceneryButton, &e.toolChoices[3], "button");
    f.element(ToolPanelButtonsA, &e.toolPanelButtons[0]);
    f.element(ToolPanelButtonsB, &e.toolPanelButtons[1]);
    f.element(PauseButton, &e.pauseButton);
    f.group(HintButton, &e.hintButton);
    f.element(RatingPips, &e.tutorialHidden[0]);
    f.element(LastTutorialHiddenA, &e.tutorialHidden[1]);
    f.element(LastTutorialHiddenC, &e.tutorialHidden[2]);
    f.element(LastTutorialHiddenB, &e.tutorialHidden[3]);
    f.text(BankLabel, &e.bankLabel);
    f.text(LevelNumber, &e.levelNumber);
    // The first pip is looked up by number, and the rest are taken as its following siblings,
    // kHudRatingPips (10) in all.
    GuiElement* firstPip = nullptr;
    f.element(FirstRatingPip, &firstPip);
    f.siblings(firstPip, FirstRatingPip, e.ratingPips, kHudRatingPips);
    f.element(TimedScorePanel, &e.timedScorePanel);
    // A swatch is the same button seen as an ImageElement. A button of another type gives a null
    // swatch, and this is not a failure.
    for (int i = 0; i < kTimedColourButtons; ++i) {
        f.element(FirstTimedColourButton + i, &e.timedColourButtons[i]);
        e.timedColourSwatches[i] = dynamic_cast<ImageElement*>(e.timedColourButtons[i]);
    }
    f.text(TimedLevelCaption, &e.timedLevelCaption);
    f.text(TimedDifficultyCaption, &e.timedDifficultyCaption);
    f.element(BankInfoPanel, &e.bankInfoPanel);
    f.element(TimedTutorialTick, &e.timedTutorialTick);
    f.element(BankCompletedBubble, &e.noHitBubbles[0]);
    f.element(TutorialBubble142, &e.noHitBubbles[1]);
    f.element(AllBanksCompletedBubble, &e.noHitBubbles[2]);
    f.element(BankButtons, &e.bankButtons);
    f.element(CustomButtons, &e.customButtons);
    f.element(PlayButton, &e.playButton);
    f.element(PlayPress, &e.playPress);
    f.element(PasteButton, &e.pasteButton);
    f.element(SwapButton, &e.swapButton);
    f.element(UseSlotButton, &e.useSlotButton);
    f.text(MessageTitle, &e.messageTitle);
    f.text(MessageLine1, &e.messageLines[0]);
    f.text(MessageLine2, &e.messageLines[1]);
    f.element(MessageYes, &e.messageButtons[0]);
    f.element(MessageNo, &e.messageButtons[1]);
    f.element(MessageOk, &e.messageButtons[2]);
    f.text(MessageOkLabel, &e.messageOkLabel);
    OptionElements& o = e.options;
    f.element(FullScreenOption, &o.fullScreen);
    f.element(Colours16Option, &o.colours16);
    f.element(Colours32Option, &o.colours32);
    f.element(MuteOption, &o.mute);
    f.element(HintsOption, &o.hints);
    f.element(DriveOnLeftOption, &o.driveOnLeft);
    f.element(DriveOnRightOption, &o.driveOnRight);
    f.element(MuteButton, &o.muteButton);
    f.element(MutedSign, &o.mutedSign);
    f.element(SoundOnTick, &o.soundOnTick);
    f.element(FastOnTick, &o.fastOnTick);
    // The order here must match OptionElements::Tick, from FullScreenTick to DriveOnRightTick,
    // because the ticks are indexed by position.
    const GuiElement* ticked[] = {o.fullScreen, o.colours16, o.colours32, o.mute, o.hints, o.driveOnLeft, o.driveOnRight};
    // A tick stays null where its option or the option's first child is missing. That case does
    // not fail the lookup.
    for (int i = 0; i < OptionElements::kTicks; ++i)
        if (ticked[i] && ticked[i]->firstChild) o.ticks[i] = ticked[i]->firstChild->firstChild;
    WidgetHosts& w = e.widgetHosts;
    f.element(ArrowPaletteHost, &w.arrowPalette);
    f.element(CarPortDialog, &w.carPortPanel);
    f.element(SprayShopDialog, &w.sprayShopPanel);
    f.element(HintDialog, &w.hintPanel);
    f.element(LevelNameBoxHost, &w.levelTextBoxes[0]);
    f.element(LevelSubtitleBoxHost, &w.levelTextBoxes[1]);
    f.element(LevelNoteBoxHost, &w.levelTextBoxes[2]);
    f.element(RatingSelectorHost, &w.ratingSelector);
    f.element(TickerHost, &w.ticker);
    f.element(GaugePanel, &w.gaugeNeedle);
    f.element(BankPreviewHost, &w.bankPreview);
    f.element(ClipboardPreviewHost, &w.clipboardPreview);
    f.element(EffectsVolumeHost, &w.volumeSliders[0]);
    f.element(MusicVolumeHost, &w.volumeSliders[1]);
    // The X-macro is expanded with a macro that keeps only its third argument, so this array holds
    // each wobbling title's id. The other two arguments are dropped.
    constexpr int kWobbling[] = {
#define CORVANEL_WOBBLING_ID(need, name, number) number,
        CORVANEL_WOBBLING_TITLES(CORVANEL_WOBBLING_ID)
#undef CORVANEL_WOBBLING_ID
    };
    for (int id : kWobbling) {
        WobbleTextElement* title = nullptr;
        f.find(id, &title, "wobbling text");
        // title is null if the element was missing, of another type, or an earlier lookup failed.
        // In that case nothing is set.
        if (title) title->alwaysWobble = true;
    }
    // True only if no lookup or sibling walk failed.
    return !f.failed();
}
