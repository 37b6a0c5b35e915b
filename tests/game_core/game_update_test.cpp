// The update's timings and its order, on the fake clock.
#include "game/core/game_globals.h"
#include "headless_fixture.h"

using GameUpdate = HeadlessFixture;

TEST_F(GameUpdate, Placeholder) { SUCCEED(); }
