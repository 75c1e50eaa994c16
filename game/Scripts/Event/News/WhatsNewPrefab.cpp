/*
 * Counts one announcement down to its start, once a second. StartTimerAvailble may be called again
 * on the same row and first ends the earlier countdown; UpdateCountdownAvailable ends its own once
 * the time is reached.
 */
#include "game/Scripts/Event/News/WhatsNewPrefab.h"

#include "engine/content/Register.h"
#include "engine/core/Dates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Localization/LocalizationManager.h"
#include "game/UISystem/Utilities/Countdown.h"

COMPONENT(WhatsNewPrefab, Component) {
    REQUIRED(Image, Title_Txt, Description_Txt, Time_Txt);
}

void WhatsNewPrefab::StartTimerAvailble(std::string_view startTime) {
    cancelInvokes(); // An earlier announcement's.
    const std::optional<DateTime> target = engine::parseIsoTime(startTime);
    if (!target) {
        Time_Txt->setKey("WhatsNew/Soon");
        return Log::error("Invalid date format");
    }
    targetUtcTime = *target;
    invokeRepeating(&WhatsNewPrefab::UpdateCountdownAvailable, 1, 1);
    // Sets the text at once, as the first repeat is a second away. It has to follow
    // invokeRepeating, so that a time already past cancels the repeats.
    UpdateCountdownAvailable();
}

void WhatsNewPrefab::UpdateCountdownAvailable() {
    const auto timeDifference = targetUtcTime - Time::utcNow();
    Time_Txt->setText(
        LocalizationManager::FindKeyEntry("WhatsNew/Starting", clockText(timeDifference)));
    if (timeDifference.count() > 0)
        return;
    cancelInvokes();
    Log::info("CountDownExpired");
}
