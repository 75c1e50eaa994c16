#include "tests/game/GameTest.h"

namespace {

struct Monkey : GameTest, testing::WithParamInterface<int> {};

TEST_P(Monkey, BreaksNothingAndCanAlwaysGetHome) {
    options.seed = GetParam();
    play(fmt::format("signin; monkey 1000 {}; wanderhome", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(1, 2, 3));

} // namespace
