// Where the board stands while a level is played: at the level's centring offsets, except that
// a tutorial's board stands at the playfield's top (its bubbles are laid out around it), lowered
// as far as a top-row piece needs to show whole, and the editor's at the playfield's corner.
#pragma once

struct LevelBank;

// Whether the board of this bank's levels (the timed tutorial's, when timedTutorial) stands at
// the tutorial's height.
bool isTutorialBoard(const LevelBank* bank, bool timedTutorial);
// The tutorial's board offset y for the current level.
int tutorialBoardOffsetY();
// The board offsets of the level just made current, as its play shows it.
void placeBoardForPlay(const LevelBank* bank, bool timedTutorial);
