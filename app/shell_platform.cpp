// Selection of the platform the shell runs on.
#include "app/shell_platform.h"

namespace {
ShellPlatform* gShellPlatform = nullptr;
}

ShellPlatform* shellPlatform() { return gShellPlatform; }
void setShellPlatform(ShellPlatform* platform) { gShellPlatform = platform; }
