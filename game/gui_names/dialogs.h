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
    X(Tree, TestPassedPopup, 25) /* an editor test run won */ \
    X(Transition, QuestionIn, 128) /* the message box comes in with one of the game's own questions */ \
    X(ActionList, ArmQuestion, 254) /* its buttons send the question's answers */ \
    X(ActionList, MessageBoxLeaves, 258) /* the message box goes: a question answered, a message in a level seen */ \
    X(ActionList, MessageBoxRearmed, 259) /* its buttons answer the bank workflow again */ \
    X(String, KeepLevelEditsQuestion, 0) /* a close in the edited level: its title, then two lines */ \
    X(String, QuitUnsavedQuestion, 3) /* a close elsewhere with unsaved banks: title and two lines */ \
    X(String, ResetCareerQuestion, 6) /* the options' reset of the career: title and two lines */ \
    X(String, UnsavedBanksInEditorQuestion, 9) /* a close in an unedited level of the editor with unsaved banks */
