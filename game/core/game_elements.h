// The numbered interface elements the game's own code works on, looked up once at start-up.
#pragma once

#include <string>

class ButtonElement;
class CounterElement;
class GuiElement;
class GuiLookup;
class ImageElement;
class ScalingGroupElement;
class TextElement;

inline constexpr int kTimedColourButtons = 8;
inline constexpr int kHudRatingPips = 10;

// The hosts of the game's own widgets.
struct WidgetHosts {
    GuiElement* arrowPalette = nullptr;
    GuiElement* carPortPanel = nullptr;
    GuiElement* sprayShopPanel = nullptr;
    GuiElement* hintPanel = nullptr;
    GuiElement* levelTextBoxes[3] = {};  // name, subtitle, note
    GuiElement* ratingSelector = nullptr;
    GuiElement* ticker = nullptr;
    GuiElement* gaugeNeedle = nullptr;
    GuiElement* bankPreview = nullptr;
    GuiElement* clipboardPreview = nullptr;
    GuiElement* volumeSliders[2] = {};  // effects, music
};

// The option buttons, whose ticks follow the display, sound, drive-side and hint options,
// and the HUD's sound button and sign.
struct OptionElements {
    GuiElement* fullScreen = nullptr;
    GuiElement* colours16 = nullptr;
    GuiElement* colours32 = nullptr;
    GuiElement* mute = nullptr;
    GuiElement* hints = nullptr;
    GuiElement* driveOnLeft = nullptr;
    GuiElement* driveOnRight = nullptr;
    GuiElement* muteButton = nullptr;
    GuiElement* mutedSign = nullptr;
    GuiElement* soundOnTick = nullptr;
    GuiElement* fastOnTick = nullptr;
    // Each option's tick, the first child of its first child (null where there is none), kept
    // so that every update does not reach it through two elements of a menu seldom shown.
    enum Tick { FullScreenTick, Colours16Tick, Colours32Tick, MuteTick, HintsTick, DriveOnLeftTick, DriveOnRightTick, kTicks };
    GuiElement* ticks[kTicks] = {};
};

struct GameElements {
    GuiElement* boardPanel = nullptr;        // its Enabled flag says the board takes input
    GuiElement* frontEndOverlay = nullptr;   // shown in the front end only
    GuiElement* firstShowHolds[3] = {};      // while one is attached the first menu waits
    TextElement* versionLabel = nullptr;
    ScalingGroupElement* pulseLeader = nullptr;    // its scale is driven by the pulse tween
    ScalingGroupElement* pulseFollower = nullptr;  // and copied to this one
    GuiElement* clockPanel = nullptr;
    GuiElement* attemptsPanel = nullptr;
    GuiElement* runButton = nullptr;  // Go and Stop; the editor's test run
    GuiElement* levelNameBanner = nullptr;
    GuiElement* subtitleBanner = nullptr;
    GuiElement* arrowToolbar = nullptr;
    GuiElement* toolPanel = nullptr;
    GuiElement* toolPreviewBox = nullptr;    // the tool panel's first colour box
    GuiElement* toolPanelButtons[2] = {};
    GuiElement* toolChooser = nullptr;
    ButtonElement* toolChoices[4] = {};      // road, car-port, spray-shop, scenery
    GuiElement* pauseButton = nullptr;
    ScalingGroupElement* hintButton = nullptr;
    GuiElement* tutorialHidden[4] = {};      // hidden in the first bank; the last three on its sixth level
    TextElement* bankLabel = nullptr;
    TextElement* levelNumber = nullptr;
    GuiElement* ratingPips[kHudRatingPips] = {};
    GuiElement* timedScorePanel = nullptr;
    GuiElement* timedColourButtons[kTimedColourButtons] = {};
    ImageElement* timedColourSwatches[kTimedColourButtons] = {};  // the same buttons as images; null where not
    TextElement* timedLevelCaption = nullptr;
    TextElement* timedDifficultyCaption = nullptr;
    GuiElement* bankInfoPanel = nullptr;
    GuiElement* timedTutorialTick = nullptr;
    GuiElement* noHitBubbles[3] = {};
    GuiElement* bankButtons = nullptr;       // gates the three below, and Play on the bank screen
    GuiElement* customButtons = nullptr;     // gates Play on the custom-levels screen
    GuiElement* playButton = nullptr;        // Enabled while the selected level can be played
    GuiElement* playPress = nullptr;
    GuiElement* pasteButton = nullptr;
    GuiElement* swapButton = nullptr;
    GuiElement* useSlotButton = nullptr;
    TextElement* messageTitle = nullptr;
    TextElement* messageLines[2] = {};
    GuiElement* messageButtons[3] = {};      // yes, no, ok/cancel
    TextElement* messageOkLabel = nullptr;
    OptionElements options;
    WidgetHosts widgetHosts;
};

// Looks every element up in resources and sets the titles that always wobble wobbling;
// false with a message naming the first number that is missing or is not of the kind the
// code needs.
bool lookUpGameElements(GuiLookup& resources, GameElements* out, std::string* error);
