// What the front end's commands share: starting transitions and action lists by number, the
// message box followed by its transition, and the bank the editor's bank screen works on.
#pragma once

class Game;
struct LevelBank;

namespace FrontEndFlow {
void startTransition(Game& game, int index);         // nothing when the data has no such transition
void startConstantTransition(Game& game, int constantIndex);  // the one a game constant names
void runActionList(Game& game, int index);
// The message box with buttons, title and two lines, shown by transition 17.
void message(Game& game, int buttons, const char* title, const char* line1, const char* line2 = "");

// The selected tab's bank variable (gUserBank1 or gUserBank2) and its remembered file name.
LevelBank*& tabBank(Game& game, int tab);
int selectedTab(const Game& game);
void rememberFile(int tab, const char* name);  // and keeps the settings
void keepSettings();  // the settings and high scores written to the registry
void clearBank(Game& game, int tab);
void emptyClipboard(Game& game);
// The bank screen's title: the editor's, or the custom levels' when it shows them.
void titleBankScreen(bool customLevels);
}  // namespace FrontEndFlow
