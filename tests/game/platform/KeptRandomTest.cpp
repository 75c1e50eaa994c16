#include "platform/desktop/KeptRandom.h"

#include "tests/support/TestWorld.h"

#include <gtest/gtest.h>

// A machine without an id of its own still gives the player one, and the same one after a restart.
TEST(KeptRandom, IsMadeOnceForEachNameAndThenKept) {
    const TestWorld game;
    const std::string id = desktop::keptRandomHex("device-id", 16);
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(desktop::keptRandomHex("device-id", 16), id);
    EXPECT_NE(desktop::keptRandomHex("push-token", 16), id);
}
