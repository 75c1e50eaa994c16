#pragma once

#include <string>

namespace desktop {

/// Gives the world a Google and an Apple sign-in that ask through the account sheet, and an
/// install referrer that reports this code unless it is empty.
void provideSignIn(const std::string& referralCode);

} // namespace desktop
