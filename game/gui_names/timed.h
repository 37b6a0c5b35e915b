// The timed mode: its HUD, banners, results and high scores.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

#define CORVANEL_GUI_NAMES_TIMED(X) \
    X(Tree, TimedScorePanel, 19) /* HUD: the score */ \
    X(Element, FirstTimedColourButton, 336) /* 336 to 343: the colour choice */ \
    X(Element, LastTimedColourButton, 343) /* its parent takes the colour cycler */ \
    X(TextElement, TimedDifficultyCaption, 2855) /* "Easy" to "Fiendish" */ \
    X(TextElement, TimedLevelCaption, 2856) /* "Level n" */ \
    X(Transition, TimedHudIn, 51) /* a timed level starts */ \
    X(Transition, TimedLevelIntro, 126) /* the timed level has zoomed in */ \
    X(Tree, TimedBannerA, 153) /* detached when the banners are hidden */ \
    X(Tree, TimedBannerB, 159) /* as above */ \
    X(Transition, TimedBannerIn, 121) /* stopped when the banners are hidden */ \
    X(Transition, TimedExitOut, 56) /* the timed mode is left; sends the return to the front end */
