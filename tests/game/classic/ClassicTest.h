#pragma once

#include "tests/game/hub/LoopTest.h"

/// A signed-in player who has come to the run scene's menu.
class ClassicTest : public LoopTest {
protected:
    void SetUp() override {
        LoopTest::SetUp();
        play("tap tapToPlayBtn; until scene MainGame 60; wait 0.5");
    }
};
