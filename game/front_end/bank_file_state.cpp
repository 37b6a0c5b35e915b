// The bank-file workflow's and the clipboard's globals.
#include "game/front_end/bank_file_state.h"

// Sets the bank-file workflow's starting values: no prompt pending, no flags set, a refused
// version of 0, an empty clipboard and backup, and no clipboard source slot (-1).
BankFileState gBankFileState = BankFileState::Idle;
bool gNewBankRequested = false;
int gBankFileTab = 0;
bool gLoadAfterSave = false;
float gRefusedBankVersion = 0.0f;
bool gLeaveEditorAskedBank1 = false;
Level* gClipboardLevel = nullptr;
int gClipboardSourceLevel = -1;
int gClipboardSourceBank = -1;
Level* gLevelBackup = nullptr;
