/*
 * Checks when and on which thread the network service delivers replies and finished work. The peer
 * echoes the first letter of the requested path, and the fixture's callback appends it to
 * `replies`, so the order of delivery can be read from that list. The fixture starts in lockstep,
 * where a frame waits for outstanding work; tests that need frames to go on without waiting switch
 * it off.
 */
#include "engine/scene/Network.h"

#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "tests/support/SocketPeer.h"
#include "tests/support/TestWorld.h"

#include <gmock/gmock.h>

#include <future>
#include <thread>

using namespace engine;
using namespace testing;

namespace {

struct Caller : Component {};

struct NetworkTest : Test, TestWorld {
    NetworkTest() { network().setLockstep(true); }

    void frame() { runFrames(); }
    std::shared_ptr<Exchange> get(Component& owner, std::string_view path) {
        // The callback is bound to the owner component; once that is destroyed, it is no longer
        // called.
        const auto note = [this](const HttpResponse& reply) {
            replies.push_back(reply.ok() ? reply.body : "failed");
        };
        return network().send({peer.url(path)}, {&owner, note});
    }

    SocketPeer peer{[](const std::string& request) {
        // Skips "GET /" and returns the next character, so a request for /a is answered with "a".
        return SocketPeer::reply(200, request.substr(std::string_view("GET /").size(), 1));
    }};
    Caller& caller = Object::create("Caller").add<Caller>();
    std::vector<std::string> replies;
};

} // namespace

TEST_F(NetworkTest, RepliesComeInALaterFrameInOrderEvenWhilePaused) {
    Time::setScale(0);
    get(caller, "/a");
    // Being offline counts at the moment of sending: the request for /b fails although the network
    // is back before the frame. Its failure still waits its turn between the other replies.
    network().setOnline(false);
    get(caller, "/b");
    network().setOnline(true);
    get(caller, "/c")->cancel();
    get(caller, "/d");
    EXPECT_THAT(replies, IsEmpty());
    frame();
    EXPECT_THAT(replies, ElementsAre("a", "failed", "d"));
    // Only /a and /d reach the peer; the offline and the cancelled request do not.
    EXPECT_THAT(peer.requests(), SizeIs(2));
}

TEST_F(NetworkTest, ARequestOutlivesItsSceneButItsCallbackDoesNot) {
    network().setHeld(true);
    // Qualified because the testing namespace, also imported here, has a Ref of its own.
    const engine::Ref<Caller> passing = caller;
    get(caller, "/a");
    auto& survivor = Object::create("Survivor").add<Caller>();
    survivor.object().keepAcrossScenes();
    get(survivor, "/b");
    world.loadScene("Empty");
    frame();
    EXPECT_FALSE(passing);
    // Holding keeps back the replies, not the requests: both have arrived, including that of the
    // destroyed caller.
    EXPECT_THAT(peer.requests(), SizeIs(2));
    EXPECT_THAT(replies, IsEmpty());
    network().setHeld(false);
    frame();
    EXPECT_THAT(replies, ElementsAre("b"));
}

TEST_F(NetworkTest, WithoutLockstepFramesGoOnUntilTheReplyIsThere) {
    network().setLockstep(false);
    const auto exchange = get(caller, "/a");
    while (!exchange->isDone())
        frame();
    // isDone() turns true no earlier than the callback has run, so the reply must be in the list
    // when the loop ends.
    EXPECT_THAT(replies, ElementsAre("a"));
    EXPECT_EQ(network().pendingCount(), 0u);
}

TEST_F(NetworkTest, WorkAsideEndsInALaterFrameOnTheMainThreadAndWaitsInLockstep) {
    std::promise<void> release;
    std::thread::id workedOn, deliveredOn;
    // Blocks the worker until the test releases it. share() gives a future that can be copied, and
    // so the closure can be copied too.
    const auto work = [&, held = release.get_future().share()] {
        held.wait();
        workedOn = std::this_thread::get_id();
    };
    const Callback<> done(&caller, [&] { deliveredOn = std::this_thread::get_id(); });
    // Must come before the frame below: in lockstep that frame would wait for work that only this
    // thread can release, and never return.
    network().setLockstep(false);
    network().runAside(work, done);
    frame();
    // A default thread id stands for no thread, so this means the callback has not run.
    EXPECT_EQ(deliveredOn, std::thread::id()) << "nothing waits for it off lockstep";
    EXPECT_EQ(network().pendingCount(), 1u);

    network().setLockstep(true);
    // Released before the next frame, which then waits for both this work and the slow one.
    release.set_value();
    const auto slowWork = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };
    network().runAside(slowWork, {&caller, [&] { replies.emplace_back("second"); }});
    EXPECT_THAT(replies, IsEmpty());
    frame();
    EXPECT_EQ(deliveredOn, std::this_thread::get_id());
    EXPECT_NE(workedOn, std::this_thread::get_id());
    EXPECT_THAT(replies, ElementsAre("second"));
    EXPECT_EQ(network().pendingCount(), 0u);
}

TEST_F(NetworkTest, WhatIsLetGoOfAsideIsDestroyedOffTheMainThread) {
    struct Noting {
        std::thread::id* freedOn;
        // Records the thread that destroys the value, which is the one that runs the deleter.
        void operator()(const int* value) const {
            *freedOn = std::this_thread::get_id();
            delete value;
        }
    };
    std::thread::id freedOn;
    network().letGoAside(std::unique_ptr<int, Noting>(new int(7), Noting{&freedOn}));
    // In lockstep the frame waits for the destruction, so freedOn is written before it is read and
    // while it still exists.
    frame();
    EXPECT_NE(freedOn, std::thread::id());
    EXPECT_NE(freedOn, std::this_thread::get_id());
}
