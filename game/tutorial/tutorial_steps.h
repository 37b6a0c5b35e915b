// The tutorial steps by number, shared by the code that moves them on.
#pragma once

namespace TutorialStep {
inline constexpr int None = 0;
inline constexpr int LeavingLevel = -1;
// The career tutorial, levels 0 to 5 of the first bank.
inline constexpr int Welcome = 11;
inline constexpr int Arrows = 12;
inline constexpr int PlaceArrow = 13;
inline constexpr int PickUpArrow = 14;
inline constexpr int Go = 21;
inline constexpr int Stop = 22;
inline constexpr int Stopped = 23;
inline constexpr int HintButton = 31;
inline constexpr int HintsShown = 32;
inline constexpr int HintsUnderstood = 33;
inline constexpr int CarPorts = 41;
inline constexpr int Colours = 42;
inline constexpr int ColourArrows = 43;
inline constexpr int FastForward = 44;
inline constexpr int MixedColours = 51;
inline constexpr int ColourSets = 52;
inline constexpr int OneMoreTurn = 53;
inline constexpr int OwnWay = 54;
inline constexpr int PaintShop = 61;
inline constexpr int PaintShopGo = 62;
inline constexpr int Finale = 63;
inline constexpr int BankCompleted = 71;
// The timed tutorial.
inline constexpr int TimedWelcome = 101;
inline constexpr int TimedRequest = 102;
inline constexpr int TimedArrows = 103;
inline constexpr int TimedDelivered = 104;
inline constexpr int TimedWrong = 151;
inline constexpr int TimedWrongAgain = 152;
inline constexpr int TimedSecondColour = 161;
inline constexpr int TimedEmergency = 171;
inline constexpr int TimedBonus = 181;
}  // namespace TutorialStep

inline constexpr int kTimedTutorialLevel = 10;      // of the timed bank
inline constexpr int kTimedTutorialDeliveries = 3;  // delivered before the requests start
