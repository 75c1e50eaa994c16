#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Callback.h"

#include <map>
#include <memory>
#include <string>

namespace platform {

/// A web page inside the app. Destroying it takes it off the display at once.
class WebView {
public:
    using Arguments = std::map<std::string, std::string>;

    virtual ~WebView() = default;

    /// In pixels, from the upper left.
    virtual void setFrame(engine::Vec2 /*corner*/, engine::Vec2 /*size*/) {}
    virtual void cleanCache() {}
    virtual void load(const std::string& url) = 0;
    virtual void show(float seconds) = 0;
    virtual void hide(float /*seconds*/) {}

    /// Asked when the player wants to close the view.
    std::function<bool()> mayClose;
    /// A message from the page. It may destroy the view, so a platform calls a copy.
    engine::Callback<const Arguments&> onMessage;
};

class WebViews {
public:
    virtual ~WebViews() = default;

    virtual void allowAutoPlay() {}
    virtual void clearCookies() {}
    virtual std::unique_ptr<WebView> create() = 0;
};

} // namespace platform
