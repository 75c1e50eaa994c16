#pragma once

#include "engine/scene/Event.h"

#include <map>
#include <memory>

namespace platform {

/// A loaded full-screen ad, good for one showing. Dropping the handle releases it, but an ad that
/// is on the screen still reports its reward and its closing.
class Ad {
public:
    virtual ~Ad() = default;

    virtual bool canShow() const = 0;
    /// `onReward` gets the reward's type and amount, before `closed`, if the ad was seen through.
    virtual void show(engine::Callback<const std::string&, int> onReward) = 0;

    engine::Event<std::int64_t, const std::string&> paid; ///< Micros, and their currency.
    engine::Event<> impressionRecorded, clicked, opened, closed;
    engine::Event<const std::string&> failedToShow;
};

/// The phone's ad service, with mediation. It answers on the main thread, never inside the call.
class Ads {
public:
    enum class Format { Rewarded, Interstitial };
    using AdapterStates = std::map<std::string, bool>; ///< Whether each network is ready.
    /// The ad, or none and the reason.
    using OnLoaded = engine::Callback<std::shared_ptr<Ad>, const std::string&>;

    virtual ~Ads() = default;

    virtual void initialize(engine::Callback<const AdapterStates&> onReady) = 0;
    virtual void setConsent(int network, std::string_view key, std::string_view value) = 0;
    virtual void load(Format format, const std::string& unitId,
                      const std::map<std::string, std::string>& extras, OnLoaded onLoaded) = 0;
    virtual void openInspector() = 0;
};

} // namespace platform
