// Puzzle play and the editor in a level: the HUD, popups, pause menu and tool panel.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

#define CORVANEL_GUI_NAMES_PLAY(X) \
    X(Tree, ClockPanel, 4) /* HUD: the level clock */ \
    X(Tree, AttemptsPanel, 5) /* HUD: runs started */ \
    X(ButtonElement, RunButton, 7) /* Go and Stop; in the editor it test-runs the level */ \
    X(ButtonElement, ResetButton, 8) /* HUD: Clear; loses Enabled when a run resumes */ \
    X(ButtonElement, FastForwardButton, 9) /* HUD: Fast */ \
    X(Tree, LevelNameBanner, 12) /* the level's name, also the title banner */ \
    X(Tree, SubtitleBanner, 13) /* the level's second text */ \
    X(AttachedTree, ArrowToolbar, 14) /* the arrows to place */ \
    X(Tree, ToolPanel, 16) /* editor tools; its first colour box shows the tool */ \
    X(ButtonElement, PauseButton, 21) /* opens the pause menu; Space follows its Enabled flag */ \
    X(Tree, LastTutorialHiddenA, 33) /* hidden on the first bank's sixth level; the HUD keeps nothing there */ \
    X(Tree, LastTutorialHiddenB, 34) /* as 33 */ \
    X(Tree, ToolChooser, 111) /* editor: the buttons that choose the tool; enabled with the tool panel */ \
    X(Tree, ToolPanelButtonsA, 36) /* enabled with the tool panel */ \
    X(Tree, ToolPanelButtonsB, 37) /* enabled with the tool panel */ \
    X(ScalingGroup, HintButton, 45) /* reveals a hint; pulses while one is new */ \
    X(Tree, RatingPips, 48) /* the level's rating; hidden on the first bank */ \
    X(Tree, LastTutorialHiddenC, 49) /* as 33 */ \
    X(ButtonElement, MenuButton, 306) /* HUD: leaves the level */ \
    X(ButtonElement, MuteButton, 318) /* HUD: sound on and off */ \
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
    X(Transition, PauseMenuOut, 127) /* the pause menu leaves: stopped when it opens again */ \
    X(ActionList, ToolVariantsOn, 49) /* the tool has variants */ \
    X(ActionList, ToolVariantsOff, 50) /* it has none */ \
    X(ActionList, ToolRotationOn, 51) /* the tool turns */ \
    X(ActionList, ToolRotationOff, 52) /* it does not */ \
    X(Tree, ArrowToolbarSlot, 10) /* an arrow in the toolbar: cloned into every slot */ \
    X(TextElement, BankCompletedName, 2544) /* the completed bank's name, in its bubble */ \
    X(TextElement, BankCompletedText, 2545) /* the bank's completion text */ \
    X(Transition, LevelFailedIn, 36) /* a puzzle run is lost */ \
    X(Transition, LevelCompleteIn, 38) /* a puzzle run is won */ \
    X(Transition, EditorLevelIn, 44) /* the editor's level starts (a game constant names it) */ \
    X(Transition, ExitLevelOut, 46) /* a puzzle level is left; sends the return to the front end */ \
    X(Transition, NextLevelOut, 48) /* on to the next level: the popups go */ \
    X(OpenedTransition, NextLevelIn, 49) /* the next level is loaded; sends the stop that zooms it in */ \
    X(Transition, BankCompletedIn, 54) /* a bank completed for the first time */ \
    X(Transition, EditorTestFailedIn, 62) /* an editor test run is lost */ \
    X(Transition, EditorTestWonIn, 63) /* an editor test run is won (a game constant names it) */ \
    X(Transition, BankCompletedClose, 96) /* the popup after a completed bank */ \
    X(Transition, BankCompletedBubbleIn, 97) /* the bank-completion bubble slides in */ \
    X(Transition, AllBanksCompletedIn, 99) /* the last built-in bank completed */ \
    X(Transition, GridlockIn, 122) /* no car moved for three seconds */ \
    X(ActionList, GoToFirstCareerBankList, 12) /* the level select is set to the second bank */ \
    X(ActionList, PuzzleGridlockCleared, 21) /* the gridlock popup is answered in puzzle play */ \
    X(ActionList, EditorRunStopped, 36) /* an editor test run stops */ \
    X(ActionList, EditorRunStarted, 37) /* an editor test run starts */ \
    X(ActionList, EditorKeepPressed, 248) /* the editor's Keep: also a close's Keep */ \
    X(ActionList, EditorDiscardForClose, 263) /* the editor's Discard, for a close */ \
    X(LeaveResultsList, BackToBankScreen, 77) /* back from a bank level to the editor's bank screen */ \
    X(LeaveResultsList, BackToLevelSelectA, 121) /* back from a career level: second list */ \
    X(LeaveResultsList, BackToLevelSelectB, 123) /* back from a career level: first list */ \
    X(LeaveResultsList, BackToCustomLevels, 129) /* back from a custom level */ \
    X(LeaveResultsList, BackToTimedMenu, 142) /* back from the timed mode */ \
    X(ActionList, OpenCarPortPanel, 59) /* editor: the car-port panel comes in */ \
    X(ActionList, OpenSprayShopPanel, 70) /* editor: the spray-shop panel comes in */ \
    X(Tree, EditorPaletteButton, 109) /* editor: opens the arrow toolbar dialog */ \
    X(Tree, EditorPropertiesButton, 110) /* editor: opens the level properties dialog */ \
    X(ButtonElement, CompleteNextButton, 3101) /* level complete: on to the next level */ \
    X(ButtonElement, CompleteReplayButton, 3102) /* level complete: play it again */ \
    X(ButtonElement, CompleteMenuButton, 3103) /* level complete: back to the menu */ \
    X(ButtonElement, FailedRetryButton, 3104) /* level failed: try again */ \
    X(ButtonElement, FailedMenuButton, 3105) /* level failed: back to the menu */ \
    X(ButtonElement, GridlockClearButton, 3106) /* gridlock: clear the board */ \
    X(ButtonElement, ToolVariantBackButton, 3107) /* editor: the tool's previous item */ \
    X(ButtonElement, ToolVariantNextButton, 3108) /* editor: the tool's next item */ \
    X(ButtonElement, ToolTurnBackButton, 3109) /* editor: turn the tool back */ \
    X(ButtonElement, ToolTurnForwardButton, 3110) /* editor: turn the tool forward */ \
    X(ButtonElement, ToolChooseRoadButton, 3113) /* editor: the road tool; lit while chosen */ \
    X(ButtonElement, ToolChooseCarPortButton, 3114) /* editor: the object tool with car-ports */ \
    X(ButtonElement, ToolChooseSprayShopButton, 3115) /* editor: the object tool with spray-shops */ \
    X(ButtonElement, ToolChooseSceneryButton, 3116) /* editor: the scenery tool */ \
    X(ButtonElement, ToolPreviousButton, 3117) /* editor: the previous tool (or scenery group) */ \
    X(ButtonElement, ToolNextButton, 3118) /* editor: the next tool (or scenery group) */ \
    X(ButtonElement, TestFailedBackButton, 3111) /* editor test run lost: back to editing */ \
    X(ButtonElement, TestPassedBackButton, 3112) /* editor test run won: back to editing */
