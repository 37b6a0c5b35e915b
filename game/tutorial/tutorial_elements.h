// Game-screen and option elements the tutorial and option states address whose screens are
// authored elsewhere. They are looked up when used, and a number the data lacks is skipped.
#pragma once

namespace TutorialElement {
inline constexpr int FastForwardButton = 9;
inline constexpr int GameScreenButton = 306;
inline constexpr int MuteButton = 318;  // the game screen's mute button
}  // namespace TutorialElement

namespace OptionElement {
inline constexpr int FullScreen = 759;
inline constexpr int Colours32 = 766;
inline constexpr int Mute = 772;
inline constexpr int Hints = 776;
inline constexpr int DriveOnLeft = 788;
inline constexpr int DriveOnRight = 792;
inline constexpr int Colours16 = 795;
inline constexpr int MutedSign = 330;
}  // namespace OptionElement
