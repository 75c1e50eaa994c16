#pragma once

#include "engine/scene/Component.h"
#include "platform/Settings.h"

/// Tells the game which build it is, from the settings. It lives with the shell; code that also
/// runs in the run scene uses the static members.
class BuildConfigurator final : public engine::Component {
public:
    static BuildEnv env() { return settings().env; }
    /// The share link, to which a referral code is appended.
    static const std::string& gameUrl();

    void onCreate() override;
    void onStart() override;
};
