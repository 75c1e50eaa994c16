/*
 * Holds the answer to a referral until the welcome page has shown it. `take` stores the rewards
 * and marks the welcome as due, ShowWelcomeBonus waits for a clear hub and opens the page, and
 * markWelcomed ends the matter with a stored mark.
 */
#include "game/Scripts/Shop/Referral/ReferCodeManager.h"

#include "engine/content/Register.h"
#include "engine/storage/Storage.h"
#include "game/UISystem/Popup.h"
#include "game/UISystem/ViewController.h"

namespace Trevanto {
namespace {

constexpr int kMostEmptyRewardsInAList = 2;
constexpr float kWelcomeDelay = 2;
constexpr const char* kWelcomedKey = "IsWellComeBonus";

// Before there is a view controller, no popup counts as up.
bool isPopupUp() {
    return ViewController::Instance &&
           std::ranges::any_of(navigator().popups, [](auto& each) { return each.popup->isActive; });
}

} // namespace

COMPONENT(ReferCodeManager, Component) {
    FIELDS(isReferCodeEnabled);
}

void ReferCodeManager::take(const ReferralAnswer& answer) {
    referredBy = answer.referredUser;
    isReferCodeEnabled = true;
    isWelcomeDue_ = true;
    int lastPaid = 0;
    for (int index = 0; const auto& [type, quantity] : answer.rewards) {
        RewardData.push_back({type, quantity});
        // Ends as the index of the last reward with an amount, or 0 if there is none.
        lastPaid = quantity != 0 ? index : lastPaid;
        ++index;
    }
    // Quantities 0, 0, 50, 0 hold three empty ones, more than two, so the page shows one reward,
    // at index 2.
    IsMultipleReward = std::ranges::count(answer.rewards, 0, &ReferralReward::quantity) <=
                       kMostEmptyRewardsInAList;
    if (!IsMultipleReward)
        RewardItemId = lastPaid;
}

void ReferCodeManager::forget() {
    referredBy.clear();
    RewardData.clear();
    isWelcomeDue_ = false;
}

void ReferCodeManager::ShowWelcomeBonus() {
    if (engine::preferences().getString(kWelcomedKey).empty())
        start(ShowWelComeBonusScreen());
}

Routine ReferCodeManager::ShowWelComeBonusScreen() {
    co_await waitSeconds(kWelcomeDelay);
    // The daily reward greets the same return to the hub, and would cover the page.
    co_await waitUntil([] { return !isPopupUp(); });
    // Checked after the waits, since the player may have signed out or left the hub meanwhile.
    if (isWelcomeDue_ && isReferCodeEnabled &&
        navigator().currentScreenName == ScreenName::HomeScreenScreen)
        navigator().ChangeScreen(ScreenName::WelComeBonus_Screen);
}

void ReferCodeManager::markWelcomed() {
    isWelcomeDue_ = false;
    engine::preferences().setString(kWelcomedKey, referredBy);
}

} // namespace Trevanto
