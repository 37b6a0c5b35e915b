// The tutorial: its bubbles, cues and drive-side pictures.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

#define CORVANEL_GUI_NAMES_TUTORIAL(X) \
    X(AttachedTree, BankCompletedBubble, 140) /* a bank has been completed */ \
    X(AttachedTree, TutorialBubble142, 142) /* lets clicks through */ \
    X(AttachedTree, AllBanksCompletedBubble, 143) /* every built-in bank completed */
