/*
 * Offers the welcome bonus and then the daily reward. The bonus depends on a stored preference
 * alone, while the reward needs the server: offerRewards asks for the calendar, and its reply
 * opens the popup.
 */
#include "engine/storage/Storage.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/GlobalScript/StartUp/spashScreen.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Shop/Daily/DailyRewardData.h"
#include "game/Scripts/Shop/Referral/ReferCodeManager.h"
#include "game/Scripts/View/Home/HomeScreen.h"

using namespace Trevanto;

void HomeScreen::offerRewards() {
    using namespace Modules;
    if (engine::preferences().getString("IsPlayFirstTime") == "true") {
        Log::info("Show Welcome Bonus");
        ReferCodeManager::Instance()->ShowWelcomeBonus();
    }
    // Any one of these flags skips the request for the daily reward; the welcome bonus above has
    // had its turn by then.
    if (isComeFromtheMyltiPlayerResultScreen || isRematch || isMpHome)
        return Log::info("not show daily reward");
    api().GetDailyRewardData({this, &HomeScreen::OnsuccessDailyReard},
                             api().logOnly("The daily reward did not arrive"));
}

// If the player has left already, the offer waits for the next show.
void HomeScreen::OnsuccessDailyReard(const std::string& reply) {
    const auto calendar = openReply<DailyRewardData>(reply);
    // The exchange has to stay last. It uses up dayCount only when the other tests have passed, so
    // an unreadable reply or a reward already claimed does not spend the offer.
    if (!isActive || !calendar || calendar->alreadyClaim ||
        !std::exchange(SpashScreen->dayCount, false))
        return;
    Modules::isDailyRewardOffered = true;
    navigator().ShowPopup(PopupName::DailyRewardPopUp);
}
