#pragma once

#include "game/UISystem/PageNames.h"

namespace Trevanto {

/// For the pages that hold something of the player's, which the next one must not find.
inline Event<> onSignedOut;

/// The local half of a logout or a deletion: forgets the player on this device, hides the settings
/// and these popups, and returns to the splash. Only the two Apple sign-in keys are kept.
void signOut(std::initializer_list<PopupName> popups);

} // namespace Trevanto
