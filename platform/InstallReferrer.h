#pragma once

#include "engine/scene/Callback.h"

#include <string>

namespace platform {

/// Knows through which link the game was installed. A platform need not provide one.
class InstallReferrer {
public:
    /// Takes the source of the install, and the referral code, which is empty when there is none.
    using Listener = engine::Callback<const std::string&, const std::string&>;

    virtual ~InstallReferrer() = default;

    /// Calls the listener, on the main thread, once the referral is known.
    virtual void initialize(Listener onReferralValue) = 0;
};

} // namespace platform
