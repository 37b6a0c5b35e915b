// The state of the level-bank file workflow and the editor's clipboard: which prompt, message
// or dialog the next answer belongs to.
#pragma once

struct Level;

enum class BankFileState : int {
    CustomLoadFailedSeen = -1,  // a failed custom-levels load was acknowledged
    Idle = 0,
    AskSaveBeforeLoading = 1,   // the selected bank has unsaved changes
    LoadDialog = 2,             // or, after a new-bank request, clear the bank
    LoadFailed = 3,
    SaveDialog = 4,
    SaveFailed = 5,
    SaveDialogBeforeLoading = 6,
    AskOverwrite = 7,
    OverwriteConfirmed = 8,
    LeavingAskBank1 = 9,
    LeavingAskBank2 = 10,
    LeavingSaveDialogBank1 = 11,
    LeavingSaveDialogBank2 = 12,
    LeavingAskOverwriteBank1 = 13,
    LeavingAskOverwriteBank2 = 14,
    LeavingDone = 15,
    LeavingOverwriteBank1 = 16,
    LeavingOverwriteBank2 = 17,
    LeavingBank1Handled = 18,
    CustomDialogOpen = 19,
    CustomLoadFailed = 20,
};

extern BankFileState gBankFileState;
extern bool gNewBankRequested;       // the flow began with a new-bank request
// The tab whose bank the flow began on: the one its captions name and its loads and saves
// act on, whatever tab is selected when the answer comes.
extern int gBankFileTab;
extern bool gLoadAfterSave;          // the save was asked for before loading: the load follows
// The version of a file refused for being newer, 0 when the last load failed otherwise.
extern float gRefusedBankVersion;
extern bool gLeaveEditorAskedBank1;  // leaving the bank screen began by asking about bank 1

// The editor's clipboard level (owned) and the slot it was cut or swapped from, -1 when none.
extern Level* gClipboardLevel;
extern int gClipboardSourceLevel;
extern int gClipboardSourceBank;
// A copy of the level being edited, put back when the edits are discarded (owned).
extern Level* gLevelBackup;
