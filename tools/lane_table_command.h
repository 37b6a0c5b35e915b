// Parsing the readable lane table source into its 384 bytes.
#pragma once

#include <cstdint>
#include <string>

inline constexpr int kLaneTableBytes = 384;

// Lines "CODE: 16 hex bytes" (slashes between rows allowed, '#' starts a comment), one per
// tile code 0..23, each exactly once. False with a message naming the line on any fault.
bool parseLaneTableSource(const std::string& text, uint8_t* table, std::string* error);
