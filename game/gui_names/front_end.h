// The front end: menus, level select, the bank screen, dialogs, results and high scores.
// X(need, name, number) per number; collected by game/gui_names.h.
#pragma once

#define CORVANEL_GUI_NAMES_FRONT_END(X) \
    X(Tree, MenuPulseFollower, 31) /* breathing menu item, scaled with the leader */ \
    X(Tree, MenuPulseLeader, 32) /* breathing menu item */ \
    X(Element, PasteButton, 62) /* bank screen: needs a level on the clipboard */ \
    X(Element, UseSlotButton, 63) /* bank screen: needs a valid level in the slot */ \
    X(Element, BankButtons, 64) /* bank screen: the buttons' panel */ \
    X(Tree, CustomButtons, 67) /* custom-levels screen: its buttons' panel */ \
    X(Element, SwapButton, 70) /* bank screen: needs a level on the clipboard */ \
    X(Element, BankInfoPanel, 1337) /* bank screen: the selected bank's panel */ \
    X(Element, BankPreviewHost, 1157) /* bank screen: the selected level's preview */ \
    X(Element, ClipboardPreviewHost, 1326) /* bank screen: the clipboard's level */ \
    X(Element, TimedTutorialTick, 1147) /* timed menu: the tutorial option's tick */ \
    X(ButtonElement, MenuCareerButton, 3001) /* main menu: the career's level select */ \
    X(ButtonElement, MenuTimedButton, 3002) /* main menu: the timed mode */ \
    X(ButtonElement, MenuEditorButton, 3003) /* main menu: the level editor */ \
    X(ButtonElement, MenuCustomButton, 3004) /* main menu: custom levels */ \
    X(ButtonElement, MenuQuitButton, 3005) /* main menu: quit */ \
    X(ButtonElement, MenuOptionsButton, 3006) /* main menu: the options */ \
    X(Transition, MainMenuBack, 7) /* the main menu comes back from another screen */ \
    X(FrontEndInputHost, LevelSelectScreen, 53) /* level select: the widget's host */ \
    X(Tree, LevelEntryTemplate, 54) /* level select: one entry, cloned ten times */ \
    X(Element, LevelSelectBankName, 1064) \
    X(Element, LevelSelectPreviousBank, 1065) \
    X(Element, LevelSelectNextBank, 1067) \
    X(Element, LevelSelectPreviewHost, 1088) \
    X(Element, LevelSelectLockedNotice, 1089) \
    X(Element, LevelSelectStrip, 1100) \
    X(TextElement, LevelSelectLevelName, 1103) \
    X(ImageElement, LevelSelectFirstPip, 1106) /* and its nine following siblings */ \
    X(Tree, PlayButton, 51) /* level select and bank screens: plays the selected level */ \
    X(ButtonElement, PlayPress, 3011) \
    X(ButtonElement, LevelSelectBack, 3010) \
    X(FrontEndInputHost, BankGridHost, 59) /* bank screen: the 25 slots and the grid */ \
    X(Tree, BankSlotTemplate, 69) /* bank screen: one slot, cloned 25 times */ \
    X(TextElement, BankTitle, 1177) \
    X(ButtonElement, BankTab1, 1178) \
    X(Element, BankTab1Area, 1185) \
    X(ButtonElement, BankTab2, 1186) \
    X(Element, BankTab2Area, 1193) \
    X(TextElement, ClipboardName, 1327) \
    X(TextElement, ClipboardNote, 1328) \
    X(ButtonElement, BankBack, 3020) \
    X(ButtonElement, BankCopy, 3022) \
    X(ButtonElement, BankCut, 3023) \
    X(ButtonElement, BankLoad, 3024) \
    X(ButtonElement, BankSave, 3025) \
    X(ButtonElement, BankNew, 3026) \
    X(ButtonElement, BankEdit, 3027) \
    X(ButtonElement, FileDialogCancel, 3050) \
    X(ButtonElement, CustomBack, 3021) \
    X(Transition, LeaveBankScreenAfterPrompts, 20) \
    X(Transition, LeaveBankScreenUnasked, 13) \
    X(Transition, NewBankPrompt, 14) \
    X(ActionList, NewBankPromptContinue, 91) /* sends the prompt's first 117 */ \
    X(ActionList, ContinueBankWorkflow, 117) \
    X(ActionList, ShowCustomLevels, 135) \
    X(ActionList, CustomLevelsNotLoaded, 130) \
    X(ActionList, CustomDialogCancelled, 137) \
    X(ActionList, CustomDialogClosedEmpty, 140) \
    X(Transition, MessageBoxIn, 17) \
    X(FrontEndInputHost, FileDialog, 42) /* the file browser's host */ \
    X(TextElement, FileDialogCaption, 909) \
    X(TextElement, FileRow1, 841) \
    X(TextElement, FileRow2, 858) \
    X(TextElement, FileRow3, 869) \
    X(TextElement, FileRow4, 880) \
    X(TextElement, FileRow5, 891) \
    X(Element, FileScrollTrack, 845) \
    X(Element, FileScrollThumb, 846) \
    X(ButtonElement, FileScrollUp, 910) \
    X(ButtonElement, FileScrollDown, 912) \
    X(Element, FileNameFrame, 892) \
    X(FrontEndInputHost, FileNameHost, 901) \
    X(ButtonElement, FileDialogOk, 826) \
    X(Tree, TimedMenu, 116) /* the high-score panel's host */ \
    X(TextElement, HighScoreTitle, 1949) \
    X(ButtonElement, HighScorePrevious, 1950) \
    X(ButtonElement, HighScoreNext, 1952) \
    X(Element, HighScoreTable, 1963) \
    X(ButtonElement, TimedStart, 3030) \
    X(ButtonElement, TimedBack, 3031) \
    X(ButtonElement, OptionsBack, 3040) \
    X(Tree, ResultsSheet, 23) /* the results panel's host */ \
    X(InputHost, HighScoreNameHost, 434) \
    X(ButtonElement, ResultsContinue, 3120) \
    X(Tree, NameEntry, 156) \
    X(ButtonElement, NameEntryOk, 3121) \
    X(Transition, ResultsWon, 115) \
    X(Transition, ResultsLost, 117) \
    X(Transition, ResultsTimeUp, 125) \
    X(Transition, NameEntryIn, 119)
