// The program's entry: the crash report, the settings' root, the game settings, then the shell's main routine.
#include <windows.h>

#include "app/app_main.h"
#include "app/game_platform_bridge.h"
#include "app/registry_key.h"
#include "app/settings_root.h"
#include "app/shell_texts.h"
#include "app/win32/crash_report.h"
#include "app/win32/win32_shell_platform.h"
#include "game/game_settings.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR commandLine, int) {
    installCrashReport();
    Win32ShellPlatform platform(instance);
    setShellPlatform(&platform);
    installShellGamePlatform();
    bool tellPlayer = false;
    gRegistryRoot = chooseSettingsRoot(&tellPlayer);
    if (tellPlayer) {
        MessageBoxA(nullptr, withProductName(kPerUserSettingsText).c_str(), kProductName, MB_ICONINFORMATION);
    }
    loadGameSettings();
    const int result = appMain(commandLine);
    setShellPlatform(nullptr);
    return result;
}
