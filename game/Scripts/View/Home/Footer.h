#pragma once

#include "game/UISystem/PageNames.h"

namespace Trevanto {

/// The bar at the foot of the main screens. It binds its own buttons, and marks the one that leads
/// to the screen it stands on by switching on that button's object "Current".
class Footer final : public Component {
public:
    Ref<Button> winnerWall, evnt, home, leaderboard, shop;

    void onStart() override;

private:
    void bind(Ref<Button> button, ScreenName screen);
};

} // namespace Trevanto
