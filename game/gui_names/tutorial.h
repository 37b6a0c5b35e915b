// The tutorial: its bubbles, cues and drive-side pictures (the timed tutorial's bubbles that
// the timed update opens are named with the timed mode's); and the options whose ticks follow
// the settings (an option's tick is the first child of its first child).
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

#define CORVANEL_GUI_NAMES_TUTORIAL(X) \
    X(AttachedTree, BankCompletedBubble, 140) /* a bank has been completed */ \
    X(AttachedTree, TutorialBubble142, 142) /* lets clicks through */ \
    X(AttachedTree, AllBanksCompletedBubble, 143) /* every built-in bank completed */ \
    X(AttachedTree, TutorialWelcomeBubble, 120) /* first level: what the game is about */ \
    X(AttachedTree, TutorialArrowsBubble, 121) /* junctions and arrows */ \
    X(AttachedTree, TutorialPlaceBubble, 122) /* place the arrow again after picking it up */ \
    X(AttachedTree, TutorialPickBubble, 123) /* the arrow is placed: now pick it up */ \
    X(AttachedTree, TutorialGoBubble, 124) /* second level: start the cars */ \
    X(AttachedTree, TutorialRunningBubble, 125) /* the cars run: step 22 */ \
    X(AttachedTree, TutorialStoppedBubble, 126) /* the run stopped: step 23 */ \
    X(AttachedTree, TutorialHintBubble, 127) /* third level: the hint button */ \
    X(AttachedTree, TutorialCarPortBubble, 129) /* fourth level: car-ports */ \
    X(AttachedTree, TutorialColoursBubble, 130) /* colours of cars and arrows */ \
    X(AttachedTree, TutorialColourArrowsBubble, 131) /* solve it with coloured arrows */ \
    X(AttachedTree, TutorialFastForwardBubble, 132) /* detached when fast-forward is pressed */ \
    X(AttachedTree, TutorialMixedColoursBubble, 133) /* fifth level: mixed colours */ \
    X(AttachedTree, TutorialColourSetsBubble, 134) /* an arrow steers every colour it holds */ \
    X(AttachedTree, TutorialOneMoreTurnBubble, 135) /* a second arrow parts the colours */ \
    X(AttachedTree, TutorialOwnWayBubble, 136) /* over to the player */ \
    X(AttachedTree, TutorialPaintShopBubble, 137) /* sixth level: the paint shop */ \
    X(AttachedTree, TutorialFinaleBubble, 138) /* the first bank's last level won */ \
    X(AttachedTree, TutorialPaintShopGoBubble, 139) /* plan for the colour after the shop */ \
    X(AttachedTree, TutorialHintsShownBubble, 141) /* hints understood: play the level */ \
    X(AttachedTree, TimedTutorialRequestBubble, 145) /* a car-port asks for a colour */ \
    X(AttachedTree, TimedTutorialArrowsBubble, 146) /* arrows are placed by clicking junctions */ \
    X(AttachedTree, TimedTutorialDeliveredBubble, 149) /* three cars delivered: the requests start */ \
    X(Element, TutorialArrowsPictureLeft, 2017) /* bubble 121, cars keeping left */ \
    X(Element, TutorialArrowsPictureRight, 2022) /* and keeping right */ \
    X(Element, TutorialGoPictureLeft, 2105) /* bubble 124 */ \
    X(Element, TutorialGoPictureRight, 2141) \
    X(Element, TutorialColoursPictureLeft, 2317) /* bubble 130 */ \
    X(Element, TutorialColoursPictureRight, 2352) \
    X(Element, TimedTutorialRequestPictureLeft, 2652) /* bubble 145 */ \
    X(Element, TimedTutorialRequestPictureRight, 2661) \
    X(Transition, TutorialWelcomeIn, 76) /* level 0 zoomed in */ \
    X(Transition, TutorialArrowPickedUp, 78) /* step 14 back to 13 */ \
    X(Transition, TutorialArrowPlaced, 79) /* step 13 to 14 */ \
    X(Transition, TutorialGoIn, 80) /* level 1 zoomed in */ \
    X(Transition, TutorialRunStarted, 81) /* step 21 to 22 */ \
    X(Transition, TutorialRunStopped, 82) /* step 22 to 23 */ \
    X(Transition, TutorialHintIn, 83) /* level 2 zoomed in */ \
    X(Transition, TutorialHintsShown, 84) /* step 31 to 32 */ \
    X(Transition, TutorialCarPortIn, 85) /* level 3 zoomed in */ \
    X(Transition, TutorialFastForwardIn, 88) /* step 43 to 44 */ \
    X(Transition, TutorialMixedColoursIn, 89) /* level 4 zoomed in */ \
    X(Transition, TutorialPaintShopIn, 93) /* level 5 zoomed in */ \
    X(Transition, TutorialFinaleIn, 95) /* step 62 to 63 */ \
    X(Transition, TimedTutorialWelcomeIn, 106) /* the timed tutorial zoomed in */ \
    X(Transition, TimedTutorialDeliveredIn, 107) /* three cars delivered */ \
    X(ButtonElement, TutorialWelcomeButton, 3200) /* bubble 120's button; bubble n's is 3080 + n */ \
    X(ActionList, TutorialFastForwardOff, 23) /* the fifth level starts with fast-forward off */ \
    X(ActionList, TimedTutorialBubbleClosed, 247) /* a timed tutorial bubble closed: play resumes */ \
    X(Element, FullScreenOption, 759) \
    X(Element, Colours32Option, 766) \
    X(Element, MuteOption, 772) \
    X(Element, HintsOption, 776) \
    X(Element, DriveOnLeftOption, 788) \
    X(Element, DriveOnRightOption, 792) \
    X(Element, Colours16Option, 795) \
    X(Element, MutedSign, 330) /* shown while the sound is off */ \
    X(Element, SoundOnTick, 331) /* HUD: the sound button's tick, shown while the sound is on */ \
    X(Element, FastOnTick, 332) /* HUD: the fast button's tick, shown while the cars drive fast */
