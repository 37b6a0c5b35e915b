// Puzzle play and the editor in a level: the HUD, popups, pause menu and tool panel.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

#define CORVANEL_GUI_NAMES_PLAY(X) \
    X(Tree, ClockPanel, 4) /* HUD: the level clock */ \
    X(Tree, AttemptsPanel, 5) /* HUD: runs started */ \
    X(Tree, TestButton, 7) /* editor: test the level */ \
    X(Tree, ResetButton, 8) /* HUD: loses Enabled when a run resumes */ \
    X(Tree, LevelNameBanner, 12) /* the level's name, also the title banner */ \
    X(Tree, SubtitleBanner, 13) /* the level's second text */ \
    X(AttachedTree, ArrowToolbar, 14) /* the arrows to place */ \
    X(Tree, ToolPanel, 16) /* editor tools; its first colour box shows the tool */ \
    X(Tree, PauseButton, 21) /* opens the pause menu; Space follows its Enabled flag */ \
    X(Tree, HudButtonA, 33) /* hidden on the first bank's sixth level */ \
    X(Tree, HudButtonB, 34) /* hidden on the first bank's sixth level */ \
    X(Tree, ToolPanelButtonsA, 36) /* enabled with the tool panel */ \
    X(Tree, ToolPanelButtonsB, 37) /* enabled with the tool panel */ \
    X(ScalingGroup, HintButton, 45) /* reveals a hint; pulses while one is new */ \
    X(Tree, HudFirstBankHidden, 48) /* hidden on the first bank */ \
    X(Tree, HudButtonC, 49) /* hidden on the first bank's sixth level */ \
    X(TextElement, BankLabel, 193) /* the bank's caption */ \
    X(TextElement, LevelNumber, 194) /* "No. n" */ \
    X(ImageElement, FirstRatingPip, 234) /* and its next nine siblings */ \
    X(TextElement, MessageTitle, 1292) /* message box */ \
    X(TextElement, MessageLine1, 1293) /* message box */ \
    X(TextElement, MessageLine2, 1294) /* message box */ \
    X(Element, MessageYes, 1295) /* message box answer */ \
    X(Element, MessageNo, 1300) /* message box answer */ \
    X(Element, MessageOk, 1305) /* message box OK or Cancel */ \
    X(TextElement, MessageOkLabel, 1309) /* its label */ \
    X(Transition, PuzzleHudIn, 42) /* a puzzle level starts */ \
    X(ActionList, OpenPauseMenu, 27) /* Space, the pause button, focus loss */ \
    X(ActionList, ClosePauseMenu, 29) /* Space while paused */ \
    X(ActionList, ToolVariantsOn, 49) /* the tool has variants */ \
    X(ActionList, ToolVariantsOff, 50) /* it has none */ \
    X(ActionList, ToolRotationOn, 51) /* the tool turns */ \
    X(ActionList, ToolRotationOff, 52) /* it does not */
