#include "game/GlobalScript/ClaimSettling.h"

#include "game/GlobalScript/Account.h"
#include "game/GlobalScript/Api/Failure.h"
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

namespace {

// The player is told that the header is the server's only once it is: a wallet that could not be
// read again is a plain failure.
void tellOnceRefreshed() {
    const auto onRefreshed = [](const AutoLoginMainData&) {
        if (!navigator().isShown(PopupName::GlobalErrorPopup))
            GlobalErrorPopup::Raise(LocalizationManager::FindKeyEntry("Server/Unsure"));
    };
    refreshWallet({&api(), onRefreshed},
                  {&api(), [](const std::string& reply) { showFailure(reply); }});
}

} // namespace

// A refusal's message, and an expired login's popup, are up already.
ClaimAnswer settleClaim(std::string_view reply) {
    const ClaimAnswer answer = claimAnswerOf(reply);
    if (answer == ClaimAnswer::Done || answer == ClaimAnswer::Unknown)
        tellOnceRefreshed();
    else
        refreshWallet();
    return answer;
}

} // namespace Trevanto
