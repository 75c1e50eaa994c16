#include "engine/scene/Network.h"

#include "engine/net/HttpTransfer.h"
#include "engine/scene/World.h"

#include <thread>

namespace engine {
namespace {

/// What a frame spends at most on taking in replies, beyond a buffer for each.
constexpr HttpClient::Budget kReceivingPerFrame = std::chrono::milliseconds(3);

} // namespace

Exchange::Exchange() = default;
Exchange::~Exchange() = default;

float Exchange::progress() const {
    return transfer_ ? transfer_->progress() : float(!unsent_ && response_.ok());
}

Network::~Network() {
    // Somebody may hold on to an exchange, but its transfer must not outlive the client.
    for (const auto& exchange : pending_)
        exchange->transfer_.reset();
    // Nor work aside outlive the world that it was for.
    for (const Aside& aside : asides_)
        aside.work.wait();
}

std::shared_ptr<Exchange> Network::send(HttpRequest request, Callback<HttpResponse&> onReply) {
    if (observer)
        observer(request);
    const auto exchange = pending_.emplace_back(std::make_shared<Exchange>());
    exchange->onReply_ = std::move(onReply);
    if (online_)
        exchange->unsent_ = std::move(request);
    else
        exchange->response_.error = "No network";
    return exchange;
}

void Network::runAside(std::function<void()> work, Callback<> onDone) {
    std::promise<void> finished;
    asides_.push_back({finished.get_future(), std::move(onDone)});
    // Not joined: a frame would wait for the thread to be scheduled again to end. What the work
    // holds is let go of on its own thread, before the frame is told.
    std::thread([work = std::move(work), finished = std::move(finished)]() mutable {
        try {
            work();
            work = nullptr;
            finished.set_value();
        } catch (...) {
            work = nullptr;
            finished.set_exception(std::current_exception());
        }
    }).detach();
}

void Network::onPhase(Phase phase) {
    if (phase != Phase::Network)
        return;
    if (!held_)
        deliverAsides();
    if (pending_.empty())
        return;
    for (const auto& exchange : pending_)
        begin(*exchange);
    client_.poll(kReceivingPerFrame);
    for (const auto& exchange : pending_)
        collect(*exchange);
    if (!held_)
        deliverArrivals();
}

void Network::begin(Exchange& exchange) {
    auto request = std::exchange(exchange.unsent_, {});
    if (exchange.cancelled_)
        exchange.transfer_.reset();
    else if (request)
        exchange.transfer_ = client_.start(std::move(*request));
    if (lockstep_ && exchange.transfer_)
        client_.finish(*exchange.transfer_);
}

void Network::collect(Exchange& exchange) {
    if (exchange.transfer_ && exchange.transfer_->isDone())
        exchange.response_ = std::exchange(exchange.transfer_, {})->takeResponse();
}

void Network::deliverArrivals() {
    // What a callback sends joins the list, and waits for the next frame.
    for (const auto& exchange : std::vector(pending_)) {
        exchange->done_ = !exchange->transfer_;
        if (exchange->done_ && !exchange->cancelled_)
            exchange->onReply_(exchange->response_);
    }
    std::erase_if(pending_, [](const auto& exchange) { return exchange->done_; });
}

void Network::deliverAsides() {
    using namespace std::chrono_literals;
    // What a delivery starts waits for the next frame.
    for (Aside& aside : std::exchange(asides_, {})) {
        if (lockstep_)
            aside.work.wait();
        if (aside.work.wait_for(0s) != std::future_status::ready) {
            asides_.push_back(std::move(aside));
            continue;
        }
        if (guarded("Network", [&] { aside.work.get(); }))
            aside.onDone();
    }
}

Network& network() {
    return service<Network>();
}

} // namespace engine
