// The game started headless on the built archive, for each test afresh.
#pragma once

#include <gtest/gtest.h>

#include "app/host/headless_game.h"
#include "game/core/game.h"

class HeadlessFixture : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(runner.start()) << runner.startError(); }

    Game& game() { return runner.game(); }

    HeadlessGame runner{CORVANEL_GAME_FOLDER};
};
