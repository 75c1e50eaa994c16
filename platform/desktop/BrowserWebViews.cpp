#include "platform/desktop/BrowserWebViews.h"

#include "platform/Browser.h"

namespace desktop {
namespace {

class BrowserTab final : public platform::WebView {
    void load(const std::string& url) override { url_ = url; }
    void show(float) override { platform::openUrl(url_); }

    std::string url_;
};

} // namespace

std::unique_ptr<platform::WebView> BrowserWebViews::create() {
    return std::make_unique<BrowserTab>();
}

} // namespace desktop
