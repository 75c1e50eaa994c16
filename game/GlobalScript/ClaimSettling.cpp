#include "game/GlobalScript/ClaimSettling.h"

#include "game/GlobalScript/Account.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/Localization/LocalizationManager.h"
#include "game/UISystem/Popups/GlobalErrorPopup.h"
#include "game/UISystem/ViewController.h"

namespace Trevanto {

ClaimAnswer claimAnswerOf(std::string_view reply) {
    switch (verdictOf(reply)) {
    case Verdict::Taken:
        return ClaimAnswer::Done;
    case Verdict::Refused:
        return isAlreadyDone(reply) ? ClaimAnswer::AlreadyDone : ClaimAnswer::Refused;
    case Verdict::Unknown:
        break;
    }
    return ClaimAnswer::Unknown;
}

// A refusal's message, and an expired login's popup, are up already.
ClaimAnswer settleClaim(std::string_view reply) {
    const ClaimAnswer answer = claimAnswerOf(reply);
    refreshWallet();
    const bool toldNothing = answer == ClaimAnswer::Done || answer == ClaimAnswer::Unknown;
    if (toldNothing && !navigator().isShown(PopupName::GlobalErrorPopup))
        GlobalErrorPopup::Raise(LocalizationManager::FindKeyEntry("Server/Unsure"));
    return answer;
}

} // namespace Trevanto
