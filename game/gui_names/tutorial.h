// The tutorial: its bubbles, cues and drive-side pictures.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

#define CORVANEL_GUI_NAMES_TUTORIAL(X) \
    X(Tree, BankCompletedBubble, 140) /* a bank has been completed */ \
    X(Tree, TutorialBubble142, 142) /* lets clicks through */ \
    X(Tree, AllBanksCompletedBubble, 143) /* every built-in bank completed */ \
    X(Tree, TutorialPlaceBubble, 122) /* place the arrow again after picking it up */ \
    X(Tree, TutorialPickBubble, 123) /* the arrow is placed: now pick it up */ \
    X(Tree, TutorialFastForwardBubble, 132) /* detached when fast-forward is pressed */ \
    X(Tree, TutorialFinaleBubble, 138) /* the first bank's last level won */ \
    X(Transition, TutorialArrowPickedUp, 78) /* step 14 back to 13 */ \
    X(Transition, TutorialArrowPlaced, 79) /* step 13 to 14 */ \
    X(Transition, TutorialHintsShown, 84) /* step 31 to 32 */ \
    X(Transition, TutorialFinaleIn, 95) /* step 62 to 63 */ \
    X(Tree, TutorialRunningBubble, 125) /* the cars run: step 22 */ \
    X(Tree, TutorialStoppedBubble, 126) /* the run stopped: step 23 */ \
    X(Transition, TutorialRunStarted, 81) /* step 21 to 22 */ \
    X(Transition, TutorialRunStopped, 82) /* step 22 to 23 */
