// The music player: one MidiSong at a time on the MIDI stream output, with tempo, fades and looping.
#pragma once

#include <cstdint>

class MidiSong;

extern bool gMusicAvailable;  // a stream is open
extern bool gMusicPaused;     // muted: songs are refused, a kept looping song waits

bool openMusicDevice();
void closeMusicDevice();

bool playMusic(MidiSong* song, bool loop);
bool stopMusic();
bool isMusicPlaying();
bool pauseMusicStream();   // holds the song's place (window deactivated)
bool resumeMusicStream();

void setMusicVolume(float x);  // master volume through the loudness curve
void setMusicLevel(float x);   // fade level and target at once
void fadeMusicTo(float x);     // fade target; the level follows at 1.0 per second
void setMusicTempo(uint32_t microsecondsPerQuarter);
void rampMusicTempo(uint32_t microsecondsPerQuarter);  // moves 1000 per update toward it

void updateMusic(float seconds);
bool setMusicPaused(bool paused);
void sendMidiChannelVolumes(float level);
void midiDoneCallback();  // the stream's; may run on any thread

// For tests and diagnostics.
MidiSong* currentMusic();
uint32_t currentMusicTempo();
float musicFadeLevel();
