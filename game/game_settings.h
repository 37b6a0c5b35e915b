// The game's own settings, the remembered level-bank files and levels, and the progress
// list, kept as values of the game's registry key.
#pragma once

#include "core/string.h"
#include "game/int_list.h"
#include "model/board.h"  // gDriveOnLeftSetting, the drive-side option ("driveOnLeft")

extern int gHintsEnabled;          // "enableHints": hints are shown
extern String gCustomLevelsFile;   // "cpb": bank file of the custom-play mode (no folder, no extension)
extern int gCustomLevelIndex;      // "cpl": level last played in that bank
extern String gUserBank1File;      // "e1b": file of the editor's user bank 1
extern String gUserBank2File;      // "e2b": file of the editor's user bank 2
extern int gUserBank1Level;        // "e1l": level last edited in user bank 1
extern int gUserBank2Level;        // "e2l": level last edited in user bank 2
extern int gTimedDifficulty;       // "acd": timed-mode difficulty 1 to 4; selects the high-score table
extern int gTimedTutorialEnabled;  // "act": the timed mode begins with its tutorial
extern IntList gCompletedLevels;   // "data": identity checksums of the completed built-in levels

// Reads every setting, writing the missing ones with their defaults. A remembered level
// outside a bank, a difficulty outside 1 to 4 or a file name that could leave the user-maps
// folder falls back to its default.
void loadGameSettings();

// Writes every setting, the progress list when it is not empty, and the high-score blob
// scrambled with the given seed byte.
void saveGameSettings(unsigned char highScoreScrambleSeed);
