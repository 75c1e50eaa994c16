#pragma once

#include <string>

namespace platform {

/// The phone's browser and app store. This base opens nothing, which suits a game with no window.
class Browser {
public:
    virtual ~Browser() = default;

    /// Refuses, and returns false for, any address that is not http or https.
    bool open(const std::string& url);
    const std::string& lastOpened() const { return lastOpened_; }

    /// The device's settings page for this app.
    virtual bool canOpenAppSettings() const { return false; }
    virtual void openAppSettings() {}

private:
    virtual bool launch(const std::string& /*url*/) { return true; }

    std::string lastOpened_;
};

/// Opens the address with the world's Browser.
bool openUrl(const std::string& url);

} // namespace platform
