// The mixer's three volume groups (effects, ambient, stream), each with a master volume and a fade.
#pragma once

enum SoundGroupId { kEffectsGroup = 0, kAmbientGroup = 1, kStreamGroup = 2, kSoundGroupCount = 3 };

struct SoundGroup {
    float master;     // shaped volume set from the settings
    float level;      // fade level, moves toward target
    float target;
    float rate;       // fade speed per second
    float effective;  // master * level, recomputed by every advance
};

extern SoundGroup gSoundGroups[kSoundGroupCount];

void resetSoundGroups();                // everything 1.0, effective volumes 0
void advanceSoundGroups(float seconds);  // fades, then effective volumes
bool isSoundGroup(int group);

void setSoundGroupVolume(int group, float x);  // master volume
void setSoundGroupLevel(int group, float x);   // level and target at once
void fadeSoundGroupTo(int group, float x);     // target only
