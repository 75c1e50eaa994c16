/*
 * Answers load requests with an ad that can be shown once, or with no ad when the setting says so
 * or the network is offline. A shown ad opens the placeholder and reports its opening, impression,
 * reward and closing.
 */
#include "platform/desktop/ads/LocalAds.h"

#include "engine/scene/Network.h"
#include "platform/Settings.h"
#include "platform/desktop/Later.h"
#include "platform/desktop/ads/AdPlaceholder.h"

namespace desktop {
namespace {

class LocalAd final : public platform::Ad, public std::enable_shared_from_this<LocalAd> {
public:
    bool canShow() const override {
        return !wasShown_ && settings().ads.behaviour != AdBehaviour::NoFill;
    }

    void show(engine::Callback<const std::string&, int> onReward) override {
        const auto self = shared_from_this(); // A listener may drop the game's handle.
        // The ad is marked as used before the checks, so a failed attempt uses it up too and
        // canShow is false from then on.
        const bool isUsedUp = std::exchange(wasShown_, true);
        if (isUsedUp || AdPlaceholder::isShowing() || settings().ads.behaviour == AdBehaviour::Fail)
            return failedToShow("the ad cannot be shown");
        // The captured self keeps the ad alive until the placeholder closes. A reward is given
        // before closed is reported, and a skipped ad gives none.
        AdPlaceholder::open([self, onReward](bool wasSeenThrough) {
            if (wasSeenThrough)
                onReward("reward", 1);
            self->closed();
        });
        opened();
        impressionRecorded();
    }

private:
    bool wasShown_ = false;
};

} // namespace

void LocalAds::initialize(engine::Callback<const AdapterStates&> onReady) {
    answerLater(std::move(onReady), {{"placeholder", true}});
}

void LocalAds::load(Format, const std::string&, const std::map<std::string, std::string>&,
                    OnLoaded onLoaded) {
    if (settings().ads.behaviour == AdBehaviour::NoFill || !engine::network().isOnline())
        answerLater(std::move(onLoaded), nullptr, "no fill");
    else
        answerLater(std::move(onLoaded), std::make_shared<LocalAd>(), "");
}

} // namespace desktop
