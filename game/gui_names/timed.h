// The timed mode: its HUD, banners, results and high scores.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

#define CORVANEL_GUI_NAMES_TIMED(X) \
    X(Tree, TimedScorePanel, 19) /* HUD: the score */ \
    X(Tree, TimedColourPanel, 20) /* HUD: the colour choice, clicked where it stands */ \
    X(ImageElement, FirstTimedColourButton, 336) /* 336 to 343: the colour choice, swatch images */ \
    X(ImageElement, TimedColourButton2, 337) \
    X(ImageElement, TimedColourButton3, 338) \
    X(ImageElement, TimedColourButton4, 339) \
    X(ImageElement, TimedColourButton5, 340) \
    X(ImageElement, TimedColourButton6, 341) \
    X(ImageElement, TimedColourButton7, 342) \
    X(ImageElement, LastTimedColourButton, 343) /* its parent takes the colour cycler */ \
    X(TextElement, TimedDifficultyCaption, 2855) /* "Easy" to "Fiendish" */ \
    X(TextElement, TimedLevelCaption, 2856) /* "Level n" */ \
    X(Transition, TimedHudIn, 51) /* a timed level starts */ \
    X(Transition, TimedLevelIntro, 126) /* the timed level has zoomed in */ \
    X(AttachedTree, TimedBannerA, 153) /* detached when the banners are hidden */ \
    X(AttachedTree, TimedBannerB, 159) /* as above */ \
    X(Transition, TimedBannerIn, 121) /* stopped when the banners are hidden */ \
    X(TextElement, BonusBannerTitle, 2846) \
    X(TextElement, BonusBannerFirstLine, 2847) \
    X(TextElement, BonusBannerSecondLine, 2848) \
    X(ActionList, TimedResultsShown, 246) /* run when a timed level's results are shown */ \
    X(AttachedTree, TimedClockHoldA, 92) /* while attached the timed clock stands */ \
    X(AttachedTree, TimedClockHoldB, 93) \
    X(Transition, TimedExitOut, 56) /* the timed mode is left; sends the return to the front end */ \
    X(Transition, TimedTutorialFirstMiss, 110) /* timed tutorial: the first wrong delivery */ \
    X(Transition, TimedTutorialSecondMiss, 111) /* the second */ \
    X(Transition, TimedTutorialSecondColour, 112) /* the third request, of a second colour */ \
    X(Transition, TimedTutorialEmergency, 113) /* the sixth request, an emergency */ \
    X(Transition, TimedTutorialBonusCar, 114) /* the first bonus car on the board */ \
    X(AttachedTree, TimedTutorialStartBubble, 144) \
    X(AttachedTree, TimedTutorialFirstMissBubble, 147) \
    X(AttachedTree, TimedTutorialSecondColourBubble, 148) \
    X(AttachedTree, TimedTutorialSecondMissBubble, 150) \
    X(AttachedTree, TimedTutorialEmergencyBubble, 151) \
    X(AttachedTree, TimedTutorialBonusCarBubble, 152)
