// Starting the play songs.
#include "game/play/play_songs.h"

#include "audio/music_player.h"
#include "game/core/game_globals.h"
#include "game/data/game_data.h"

// A slot with no loaded song plays nothing and also leaves no song to resume.
MidiSong* playLoopingSong(int slot) {
    MidiSong* song = gSongs[slot];
    if (song) playMusic(song, true);
    gSongToResume = song;
    return song;
}

void playSongOnce(int slot) {
    if (gSongs[slot]) playMusic(gSongs[slot], false);
    // Cleared whether or not a song played.
    gSongToResume = nullptr;
}
