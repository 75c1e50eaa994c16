#pragma once

#include "platform/PushMessaging.h"

namespace desktop {

/// Stands in for the phone's push service. Its token is made once for each data folder.
class LocalPush final : public platform::PushMessaging {
public:
    void checkDependencies(engine::Callback<const std::string&> onStatus) override;
    void requestToken(engine::Callback<const std::optional<std::string>&> onToken) override;

private:
    /// Empty when it cannot be stored.
    const std::optional<std::string>& token();

    std::optional<std::string> token_;
};

} // namespace desktop
