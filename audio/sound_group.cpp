// Volume groups: the loudness curve, jumps, and fades at a fixed rate.
#include "audio/sound_group.h"

#include "audio/volume_curve.h"

SoundGroup gSoundGroups[kSoundGroupCount];

void resetSoundGroups() {
    // Master, level, target and rate start at 1.0; effective stays 0 until the first advance.
    for (SoundGroup& g : gSoundGroups) g = {1.0f, 1.0f, 1.0f, 1.0f, 0.0f};
}

bool isSoundGroup(int group) { return group >= 0 && group < kSoundGroupCount; }

void advanceSoundGroups(float seconds) {
    for (SoundGroup& g : gSoundGroups) {
        if (g.level < g.target) {
            g.level += g.rate * seconds;
            if (g.level > g.target) g.level = g.target;
        } else if (g.level > g.target) {
            g.level -= g.rate * seconds;
            if (g.level < g.target) g.level = g.target;
        }
        g.effective = g.master * g.level;
    }
}

void setSoundGroupVolume(int group, float x) {
    // Group numbers outside 0..2 are ignored by every setter.
    if (isSoundGroup(group)) gSoundGroups[group].master = shapeVolume(x);
}

void setSoundGroupLevel(int group, float x) {
    if (!isSoundGroup(group)) return;
    gSoundGroups[group].level = gSoundGroups[group].target = shapeVolume(x);
}

void fadeSoundGroupTo(int group, float x) {
    if (isSoundGroup(group)) gSoundGroups[group].target = shapeVolume(x);
}
