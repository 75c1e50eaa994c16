#pragma once

namespace desktop {

/// Gives the current world the services that reach out to the player's desktop: the browser, the
/// screen saver and the state of the network. Only a game in a window wants them.
void provideSystemServices();

} // namespace desktop
