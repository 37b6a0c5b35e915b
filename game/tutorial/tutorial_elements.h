// Game-screen buttons the tutorial's button states address, whose screen is authored
// elsewhere. They are looked up when used, and a number the data lacks is skipped.
#pragma once

namespace TutorialElement {
inline constexpr int FastForwardButton = 9;
inline constexpr int GameScreenButton = 306;
inline constexpr int MuteButton = 318;  // the game screen's mute button
}  // namespace TutorialElement
