// The command codes the GUI data and the game send to the game (1 to 251).
#pragma once

enum class GameCommand : int {
    ToolPreviousVariant = 30,
    ToolNextVariant = 31,
    PreviousTool = 32,
    NextTool = 33,
    RotateToolBack = 34,
    RotateToolForward = 35,
    HideBackdrop = 249,
    LeaveResults = 251,
};

inline constexpr int kFirstGameCommand = 1;
inline constexpr int kLastGameCommand = 251;
