// Sound effects of the game.
#include "game/core/game_sound.h"

#include "audio/sound_mixer.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"

SoundVoice* playGameSound(SoundSample* sound, bool loop) {
    // Only the click sample restarts the click timer; a null sound skips the check and goes
    // straight to playSample.
    if (sound && sound == gSounds[kClickSoundSlot]) gClickTimer = kClickTimerMs;
    return playSample(sound, loop, 1.0f, 1.0f);
}
