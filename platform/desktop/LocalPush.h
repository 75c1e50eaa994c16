#pragma once

#include "engine/net/HttpTransfer.h"
#include "engine/scene/System.h"
#include "platform/PushMessaging.h"

namespace desktop {

/// Stands in for the phone's push service. Its token is made once for each data folder, and
/// its messages come from the game server, if that is a local one.
class LocalPush final : public platform::PushMessaging, public engine::System {
public:
    void checkDependencies(engine::Callback<const std::string&> onStatus) override;
    void requestToken(engine::Callback<const std::optional<std::string>&> onToken) override;

    void onPhase(engine::Phase phase) override;

private:
    void beginPoll(const std::string& token);
    /// Empty when it cannot be stored.
    const std::optional<std::string>& token();

    std::optional<std::string> token_;
    /// Not the game's Network: a phone's push service is no request of the game.
    engine::HttpClient client_;
    std::unique_ptr<engine::HttpTransfer> poll_;
    double nextPoll_ = 0;
};

} // namespace desktop
