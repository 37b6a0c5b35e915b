// The tutorial: its bubbles, cues and drive-side pictures.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

#define CORVANEL_GUI_NAMES_TUTORIAL(X) \
    X(Tree, BankCompletedBubble, 140) /* a bank has been completed */ \
    X(Tree, TutorialBubble142, 142) /* lets clicks through */ \
    X(Tree, AllBanksCompletedBubble, 143) /* every built-in bank completed */
