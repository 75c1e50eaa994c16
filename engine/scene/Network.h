#pragma once

#include "engine/net/HttpClient.h"
#include "engine/scene/Callback.h"
#include "engine/scene/System.h"

#include <future>

namespace engine {

/// A request of the game, from its sending to the delivery of its reply.
class Exchange {
public:
    Exchange();
    ~Exchange();

    /// True from the frame in which the reply is delivered.
    bool isDone() const { return done_; }
    /// How much of the reply has come, from 0 to 1.
    float progress() const;
    const HttpResponse& response() const { return response_; }
    /// Drops the connection; the callback is never called.
    void cancel() { cancelled_ = true; }

private:
    friend class Network;

    std::optional<HttpRequest> unsent_;
    std::unique_ptr<HttpTransfer> transfer_;
    HttpResponse response_;
    Callback<HttpResponse&> onReply_;
    bool done_ = false;
    bool cancelled_ = false;
};

/// HTTP for components. Replies are delivered in the Network phase of a later frame, at any time
/// scale; those of one frame in the order of their requests.
class Network final : public System {
public:
    ~Network() override;

    /// The request is carried through even if the callback's component goes. A routine can do
    /// without a callback, and wait until the exchange is done. The callback may take the body of a
    /// long reply rather than copy it; the exchange's response() then has none.
    std::shared_ptr<Exchange> send(HttpRequest request, Callback<HttpResponse&> onReply = {});

    /// Runs `work` on a thread of its own, then `onDone` in the Network phase of a later frame, as
    /// if it were a reply: the reading of a long reply then holds up no frame. It counts as pending
    /// until then, and in lockstep the next frame waits for it. What `work` holds is destroyed on
    /// that thread, so that a large value is also let go of aside: see letGoAside.
    void runAside(std::function<void()> work, Callback<> onDone);
    /// Destroys the value on a thread of its own.
    template <class Value>
    void letGoAside(Value value) {
        runAside([held = std::make_shared<Value>(std::move(value))] {}, {});
    }

    /// How many replies, and how much work aside, are still to be delivered.
    size_t pendingCount() const { return pending_.size() + asides_.size(); }

    /// While offline, every new request fails without leaving the process.
    void setOnline(bool online) { online_ = online; }
    bool isOnline() const { return online_; }

    /// Requests go out one at a time, and the next frame waits for their replies: a run then
    /// depends neither on the network's speed nor on the server's threads.
    void setLockstep(bool lockstep) { lockstep_ = lockstep; }
    bool isLockstep() const { return lockstep_; }
    /// While held, requests go out but no reply is delivered.
    void setHeld(bool held) { held_ = held; }
    bool isHeld() const { return held_; }
    /// Sees every request that send() is given.
    std::function<void(const HttpRequest&)> observer;

    void onPhase(Phase phase) override;

private:
    void begin(Exchange& exchange);
    void collect(Exchange& exchange);
    void deliverArrivals();
    void deliverAsides();

    struct Aside {
        std::future<void> work;
        Callback<> onDone;
    };

    HttpClient client_;
    std::vector<std::shared_ptr<Exchange>> pending_;
    std::vector<Aside> asides_;
    bool online_ = true;
    bool lockstep_ = false;
    bool held_ = false;
};

Network& network();

} // namespace engine
