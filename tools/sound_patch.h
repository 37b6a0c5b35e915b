// The readable sound patches of data/sounds (format at the top of sound_command.cpp), parsed
// on their own for the data build's fuzzer.
#pragma once

#include <cstddef>
#include <string>

// Parses and mixes a patch; *samples is the length of the mix. False with the line's fault.
bool parseSoundPatchText(const std::string& text, size_t* samples, std::string* error);
