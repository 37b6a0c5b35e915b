// The game object: boot, letterbox and the elements init looks up.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

// Titles that wobble all the time, not only under the pointer, in the order they are set up.
#define CORVANEL_WOBBLING_TITLES(X) \
    X(TextElement, WobblingTitle1405, 1405) \
    X(TextElement, WobblingTitle1408, 1408) \
    X(TextElement, WobblingTitle1409, 1409) \
    X(TextElement, WobblingTitle1410, 1410) \
    X(TextElement, WobblingTitle1414, 1414) \
    X(TextElement, WobblingTitle1420, 1420) \
    X(TextElement, WobblingTitle1421, 1421) \
    X(TextElement, WobblingTitle1437, 1437) \
    X(TextElement, WobblingTitle1432, 1432) \
    X(TextElement, WobblingTitle1435, 1435) \
    X(TextElement, WobblingTitle1422, 1422) \
    X(TextElement, WobblingTitle1424, 1424) \
    X(TextElement, WobblingTitle1433, 1433) \
    X(TextElement, WobblingTitle1439, 1439) \
    X(TextElement, WobblingTitle1441, 1441) \
    X(TextElement, WobblingTitle1993, 1993) \
    X(TextElement, WobblingTitle2046, 2046) \
    X(TextElement, WobblingTitle2059, 2059) \
    X(TextElement, WobblingTitle2060, 2060) \
    X(TextElement, WobblingTitle2092, 2092) \
    X(TextElement, WobblingTitle2180, 2180) \
    X(TextElement, WobblingTitle2196, 2196) \
    X(TextElement, WobblingTitle2212, 2212) \
    X(TextElement, WobblingTitle2213, 2213) \
    X(TextElement, WobblingTitle2227, 2227) \
    X(TextElement, WobblingTitle2272, 2272) \
    X(TextElement, WobblingTitle2576, 2576) \
    X(TextElement, WobblingTitle2296, 2296) \
    X(TextElement, WobblingTitle2308, 2308) \
    X(TextElement, WobblingTitle2390, 2390) \
    X(TextElement, WobblingTitle2404, 2404) \
    X(TextElement, WobblingTitle2423, 2423) \
    X(TextElement, WobblingTitle2444, 2444) \
    X(TextElement, WobblingTitle2462, 2462) \
    X(TextElement, WobblingTitle2478, 2478) \
    X(TextElement, WobblingTitle2493, 2493) \
    X(TextElement, WobblingTitle2528, 2528) \
    X(TextElement, WobblingTitle2513, 2513) \
    X(TextElement, WobblingTitle2637, 2637) \
    X(TextElement, WobblingTitle2651, 2651) \
    X(TextElement, WobblingTitle2686, 2686) \
    X(TextElement, WobblingTitle2778, 2778) \
    X(TextElement, WobblingTitle2724, 2724) \
    X(TextElement, WobblingTitle2794, 2794) \
    X(TextElement, WobblingTitle2744, 2744) \
    X(TextElement, WobblingTitle2811, 2811) \
    X(TextElement, WobblingTitle2830, 2830) \
    X(TextElement, WobblingTitle1468, 1468) \
    X(TextElement, WobblingTitle2857, 2857)

#define CORVANEL_GUI_NAMES_GAME(X) \
    X(AttachedTree, FirstShowHoldA, 97) /* while attached, the first menu waits at the end of the zoom */ \
    X(AttachedTree, FirstShowHoldB, 98) /* as above */ \
    X(AttachedTree, FirstShowHoldC, 101) /* as above */ \
    X(InputHost, BoardPanel, 15) /* its Enabled flag says the board takes input; draws nothing */ \
    X(Element, FrontEndOverlay, 754) /* shown in the front end, hidden in play */ \
    X(TextElement, VersionLabel, 803) /* the version number in the main menu */ \
    X(Transition, MainMenuEntry, 0) /* the first showing of the main menu, arming its buttons */ \
    X(PassThroughList, NoHoverPanel, 252) /* panels over raw-input widgets: no click sound, press kept */ \
    X(ActionList, NoHoverOnly, 253) /* no hover cursor */ \
    CORVANEL_WOBBLING_TITLES(X)
