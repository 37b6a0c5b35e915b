// Kind codes of the stored GUI actions, shared by the resource set reader and the actions.
#pragma once

#include <cstdint>

// Kind codes of the stored actions and the fields each one carries.
namespace GuiActionKind {
inline constexpr int16_t SetImage = 1;          // elementId, value = image index
inline constexpr int16_t SetImageRect = 2;      // elementId, value = rect index
inline constexpr int16_t SetColour = 3;         // elementId, red, green, blue
inline constexpr int16_t SetText = 4;           // elementId, text
inline constexpr int16_t SetCommandOnce = 5;    // elementId, value = command
inline constexpr int16_t SetEnabled = 6;        // elementId, flag
inline constexpr int16_t SetCommand = 7;        // elementId, value = command
inline constexpr int16_t ClearCommands = 8;     // elementId
inline constexpr int16_t SendCommand = 4096;    // value = command code
inline constexpr int16_t RunActionList = 4097;  // value = action-list index
inline constexpr int16_t StartTransition = 8192;  // value = transition index, flag = delayed
}  // namespace GuiActionKind
