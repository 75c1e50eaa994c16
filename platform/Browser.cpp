/*
 * Checks web addresses before passing them to the platform's launch.
 */
#include "platform/Browser.h"

#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "engine/scene/World.h"

namespace platform {

bool Browser::open(const std::string& url) {
    if (!engine::isWebUrl(url)) {
        engine::Log::warning("An address that is not http or https was not opened");
        return false;
    }
    // Recorded before launching, so it holds the last accepted address even if launch returns
    // false.
    lastOpened_ = url;
    return launch(url);
}

bool openUrl(const std::string& url) {
    return engine::service<Browser>().open(url);
}

} // namespace platform
