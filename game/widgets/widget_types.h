// The type codes of the game's own element classes, as their typeCode returns them.
#pragma once

#include "gui/gui_element.h"

namespace GameElementType {
inline constexpr int ArrowPalette = 4096;
inline constexpr int CarPortPanel = 4097;
inline constexpr int EditBox = 4098;
inline constexpr int HintPanel = 4099;
inline constexpr int RatingSelector = 4100;
inline constexpr int SprayShopPanel = 4101;
inline constexpr int Slider = 4102;
inline constexpr int BankSlotGrid = 4103;
inline constexpr int LevelPreview = 4104;
inline constexpr int FileBrowser = 4105;
inline constexpr int LevelSelect = 4106;
inline constexpr int CarPortTooltip = 4107;
inline constexpr int Ticker = 4108;
inline constexpr int RatingPips = 4109;
inline constexpr int ColourCycler = 4110;
inline constexpr int GaugeNeedle = 4111;
inline constexpr int ResultsPanel = 4112;
inline constexpr int HighScorePanel = 4113;
inline constexpr int Animator = GuiElementType::Animator;  // the loop and frame animators
}  // namespace GameElementType

static_assert(GameElementType::ArrowPalette == GuiElementType::FirstGameElement);
static_assert(GameElementType::HighScorePanel == GuiElementType::LastGameElement);
