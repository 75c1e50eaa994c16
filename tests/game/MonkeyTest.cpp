#include "server/Server.h"
#include "tests/game/GameTest.h"

#include <set>

using engine::Json;
using server::Fault;

namespace {

struct Monkey : GameTest, testing::WithParamInterface<int> {};

TEST_P(Monkey, BreaksNothingAndCanAlwaysGetHome) {
    options.seed = GetParam();
    play(fmt::format("signin; monkey 1000 {}; wanderhome", GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Values(1, 2, 3));

struct HostileServer : GameTest, testing::WithParamInterface<Fault> {
    void notePaths() {
        const Json answer = play("requests");
        for (const Json& request : answer["requests"].items())
            paths.insert(request["path"].asText());
    }

    std::set<std::string> paths;
};

// A third of the endpoints misbehave at a time, so that the others still lead to them.
TEST_P(HostileServer, BreaksNothingAndBlocksNoPage) {
    constexpr int kRounds = 9;
    play("signin");
    for (int round = 0; round < kRounds; ++round) {
        notePaths();
        for (int index = round; const std::string& path : paths)
            driver().server().setFault(path, index++ % 3 == 0 ? GetParam() : Fault::None);
        play(fmt::format("monkey 120 {}", round));
    }
    for (const std::string& path : paths)
        driver().server().setFault(path, Fault::None);
    play("wanderhome");
}

INSTANTIATE_TEST_SUITE_P(Faults, HostileServer,
                         testing::Values(Fault::Refuse, Fault::ServerError, Fault::HangUp,
                                         Fault::Empty, Fault::BadCipher, Fault::WrongTypes,
                                         Fault::MissingMembers),
                         [](const auto& info) { return std::string(engine::nameOf(info.param)); });

} // namespace
