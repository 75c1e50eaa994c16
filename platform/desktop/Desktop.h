#pragma once

#include <string>

namespace desktop {

struct Setup {
    std::string referrer; ///< The referral code that the install referrer reports; none if empty.
};

/// Gives the current world the desktop's stand-in for each phone service of platform/.
void provideServices(const Setup& setup);

} // namespace desktop
