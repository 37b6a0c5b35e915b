// The command codes of the front end (76 to 209), sent by the menus, the bank screen and
// the prompts and dialogs of the bank-file workflow.
#pragma once

namespace FrontEndCommand {
// Names the command codes the front end's handlers switch on. First and Last bound the range
// handleFrontEndCommand accepts, and a code in that range with no case there goes to the
// bank-screen handler, then to the bank-file handler.
inline constexpr int First = 76;
inline constexpr int Last = 209;

inline constexpr int LeaveEditorScreen = 76;
inline constexpr int OpenEditorScreen = 77;
inline constexpr int PlayBankLevel = 78;
inline constexpr int EditLevel = 79;
inline constexpr int LoadBankFile = 80;
inline constexpr int SaveBankFile = 85;
inline constexpr int CopyLevel = 87;
inline constexpr int CutLevel = 88;
inline constexpr int PasteLevel = 89;
inline constexpr int SwapLevel = 90;
inline constexpr int NewBank = 92;
inline constexpr int SetGaugeHalf = 95;
inline constexpr int SetGaugeFull = 96;
inline constexpr int StartMenuTransition = 103;
inline constexpr int ResetTicker = 106;
inline constexpr int RestartTimedMode = 108;
inline constexpr int ShowHighScores = 109;
inline constexpr int Quit = 112;
inline constexpr int PromptYes = 114;
inline constexpr int PromptNo = 115;
inline constexpr int PromptAcknowledge = 116;
inline constexpr int PromptContinue = 117;
inline constexpr int FileDialogOk = 118;
inline constexpr int PromptCancel = 119;
inline constexpr int ResetLevelSelect = 121;
inline constexpr int PlayCareerLevel = 124;
// OpenCustomLevels through PrepareCustomLevelsDialog are the custom-levels handler's cases.
// PlayCustomLevel is started from the grid by handleFrontEndCommand.
inline constexpr int OpenCustomLevels = 129;
inline constexpr int CancelCustomLevelsDialog = 130;
inline constexpr int LoadCustomLevelsFile = 133;
inline constexpr int CloseCustomLevelsDialog = 134;
inline constexpr int ShowCustomLevels = 136;
inline constexpr int PrepareCustomLevelsDialog = 138;
inline constexpr int PlayCustomLevel = 139;
inline constexpr int SelectNextUncompletedLevel = 144;
inline constexpr int StartTimedMode = 145;
inline constexpr int ToggleTimedTutorial = 146;
inline constexpr int OpenLink1 = 147;
inline constexpr int OpenLink2 = 148;
inline constexpr int GoBack = 165;
inline constexpr int ResetProgress = 209;
}  // namespace FrontEndCommand
