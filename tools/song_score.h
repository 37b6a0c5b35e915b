// The readable song scores of data/songs (format at the top of song_command.cpp), parsed and
// written on their own for the data build's fuzzer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The Standard MIDI File of a score; false with the line's fault.
bool compileSongScoreText(const std::string& text, std::vector<uint8_t>* midi, std::string* error);
