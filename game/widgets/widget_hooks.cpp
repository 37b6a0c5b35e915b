// The widgets' hooks into the rest of the game and the sounds they play through them.
#include "game/widgets/widget_hooks.h"

#include "core/crt_random.h"

WidgetHooks gWidgetHooks;

void playWidgetSound(int archiveEntry) {
    if (gWidgetHooks.playSound) gWidgetHooks.playSound(archiveEntry);
}

void playClickSound() { playWidgetSound(kClickSound); }

void playTypingSound() { playWidgetSound(crtRand() % 2 == 0 ? kTypingSoundA : kTypingSoundB); }

void keepChosenSetting() {
    if (gWidgetHooks.keepSettings) gWidgetHooks.keepSettings();
}

float widgetPulse() { return gWidgetHooks.pulse ? *gWidgetHooks.pulse : 0.0f; }
