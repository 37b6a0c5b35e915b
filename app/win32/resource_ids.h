// Numbers of the program's resources, shared by the resource script and the code.
#pragma once

#define IDI_LARGE_ICON 107
#define IDI_SMALL_ICON 108
#define IDC_GAME_CURSOR 130
#define IDR_ACCELERATORS 152
#define IDD_SPLASH 155
#define IDB_SPLASH 158
#define IDC_SPLASH_PICTURE 1001
#define IDC_SPLASH_TEXT 1002
#define ID_TOGGLE_FULL_SCREEN 32772
