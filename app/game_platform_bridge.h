// The shell's answers to what the game asks of its window (focus, minimised, mute, quit).
#pragma once

void installShellGamePlatform();
