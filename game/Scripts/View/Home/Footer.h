#pragma once

#include "game/UISystem/PageNames.h"

#include <functional>

namespace Trevanto {

/// The bar at the foot of the main screens. It binds its own buttons, and marks the one that leads
/// to the screen it stands on by switching on that button's object "Current".
class Footer final : public Component {
public:
    Ref<Button> winnerWall, evnt, home, leaderboard, shop;

    void onStart() override;

private:
    ScreenName screenHere();
    /// `press` is what the button does; by default it goes to that screen.
    void bind(Ref<Button> button, ScreenName screen, std::function<void()> press = {});
};

} // namespace Trevanto
