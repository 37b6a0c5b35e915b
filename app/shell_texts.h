// The start-up messages, word for word, and their captions.
#pragma once

#include <string>

inline constexpr const char* kProductName = "Corvanel Ostrel";
inline constexpr const char* kInternalErrorCaption = "Internal Error";
inline constexpr const char* kVideoErrorCaption = "Video Error";

extern const char* const kResourcesErrorText;   // the window classes or the pause semaphore
extern const char* const kDirect3DErrorText;    // Direct3D 8 cannot start and OpenGL is forbidden
extern const char* const kDisplayErrorText;     // no main window or no rendering device
extern const char* const kStartErrorText;       // the game could not start (its data)
extern const char* const kPerUserSettingsText;  // settings kept for this user only

// The text with the product name put in for every %s.
std::string withProductName(const char* pattern);
