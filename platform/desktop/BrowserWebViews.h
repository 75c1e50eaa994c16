#pragma once

#include "platform/WebView.h"

namespace desktop {

/// Shows each page in the system browser, from which no message comes back.
class BrowserWebViews final : public platform::WebViews {
public:
    std::unique_ptr<platform::WebView> create() override;
};

} // namespace desktop
