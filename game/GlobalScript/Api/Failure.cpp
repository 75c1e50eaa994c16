/*
 * Turns a failed request's reply into one popup. An expired session comes before everything else,
 * then a refusal's own message where the caller wants it, then the general failure text.
 */
#include "game/GlobalScript/Api/Failure.h"

#include "engine/core/Json.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/Localization/LocalizationManager.h"
#include "game/UISystem/Popups/GlobalErrorPopup.h"
#include "game/UISystem/ViewController.h"

namespace Trevanto {

bool isSessionExpired(std::string_view reply) {
    return engine::Json::parseOrNull(reply)["message"].asText() == "Session expired";
}

void showFailure(std::string_view reply) {
    // This popup goes up even over an error popup; only the general text holds back.
    if (isSessionExpired(reply))
        navigator().ShowPopup(PopupName::SessionExpirePopup);
    else if (!navigator().isShown(PopupName::GlobalErrorPopup))
        GlobalErrorPopup::Raise(LocalizationManager::FindKeyEntry("Server/Failed"));
}

void showRefusalOrFailure(std::string_view reply, std::string title) {
    const auto envelope = openEnvelope(reply);
    // An expired session can itself arrive as a refusal, so it is left to showFailure, as is a
    // reply with no envelope.
    if (envelope && envelope->isRefusal() && !isSessionExpired(reply))
        GlobalErrorPopup::Raise(envelope->message, std::move(title));
    else
        showFailure(reply);
}

void showFullStorage() {
    if (ViewController::Instance && !ViewController::Instance->object().isDoomed())
        GlobalErrorPopup::Raise(LocalizationManager::FindKeyEntry("Server/DiskFull"), "oops!");
}

} // namespace Trevanto
