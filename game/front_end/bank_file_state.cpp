// The bank-file workflow's and the clipboard's globals.
#include "game/front_end/bank_file_state.h"

BankFileState gBankFileState = BankFileState::Idle;
bool gNewBankRequested = false;
bool gLeaveEditorAskedBank1 = false;
Level* gClipboardLevel = nullptr;
int gClipboardSourceLevel = -1;
int gClipboardSourceBank = -1;
Level* gLevelBackup = nullptr;
