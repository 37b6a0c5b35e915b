// Where a timed banner (the level's "Go!", a bonus event's) rests on the board: as near the
// top as it can be, centred or else at a side, where it covers no car-port or spray-shop of the
// current level (their lamps and request indicators stay in sight) and, for the bonus banner
// that comes while the player works, no junction (where the arrows go); else where its
// transition has it.
#pragma once

class GuiElement;
class Transition;
class TransitionPlayer;

// Moves the banner's track in transition to that place: its resting keys (those that hold it
// on the screen) there, the others above it, so that it flies in and out as before.
void restTimedBannerClear(Transition& transition, const GuiElement& banner, bool junctionsToo);

// Starts the banner transition (GUI number) with the banner tree (GUI number) resting clear.
void startTimedBanner(TransitionPlayer& player, int transition, int banner);
