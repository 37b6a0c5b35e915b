// Where the board stands while a level is played: at the level's centring offsets, except that
// a tutorial's board stands at a fixed height (its bubbles are laid out around it) and the
// editor's at the playfield's corner.
#pragma once

struct LevelBank;

inline constexpr int kTutorialBoardOffsetY = 0;

// Whether the board of this bank's levels (the timed tutorial's, when timedTutorial) stands at
// the tutorial's height.
bool isTutorialBoard(const LevelBank* bank, bool timedTutorial);
// The board offsets of the level just made current, as its play shows it.
void placeBoardForPlay(const LevelBank* bank, bool timedTutorial);
