// The dialogs and popups besides those declared with their screens: while one is on the
// screen it takes every press (game/core/press_gate.cpp lists them all).
#pragma once

#define CORVANEL_GUI_NAMES_DIALOGS(X) \
    X(Tree, PauseMenu, 102) /* Resume and Exit Level over the board */ \
    X(Tree, LevelCompletePopup, 103) \
    X(Tree, LevelFailedPopup, 104) \
    X(Tree, GridlockPopup, 105) \
    X(Tree, MessageBoxPopup, 107) /* the bank workflow's prompts and the game's messages */ \
    X(Tree, TestFailedPopup, 24) /* an editor test run lost */ \
    X(Tree, TestPassedPopup, 25) /* an editor test run won */
