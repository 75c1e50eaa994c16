/*
 * Shows the player's referral code and opens the platform's share sheet with an invitation that
 * carries it. A press starts a routine, the routine hands the invitation over, and the outcome
 * comes back to a callback that reports a completed share to analytics.
 */
#include "game/Scripts/AdsManager/Services/SharePopup.h"

#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/BuildConfigurator.h"
#include "game/Scripts/AdsManager/Analytics/MixPanelCoreEvents.h"
#include "game/Scripts/Generals/Player.h"
#include "game/UISystem/AudioManager.h"

COMPONENT(SharePopup, UISystem::Popup) {
    REQUIRED(codeText);
    HANDLERS(ShareBtnClick, CloseBtnClick);
}

void SharePopup::onStart() {
    for (const Ref<Button>& button : object().getAllBelow<Button>())
        button->onClick.listen(this, [] { AudioManager::Instance()->ButtonClick(); });
}

void SharePopup::Redraw() {
    codeText->setText(Modules::referCode);
}

void SharePopup::ShareBtnClick() {
    start(ShareLink());
}

// The code is appended straight to the game's address, so gameUrl() has to end where a code can
// follow. Being static, the invitation can be built without a popup.
platform::Share SharePopup::invitation() {
    return {.title = "Trevanto",
            .text =
                "Invite your friends, share the fun, and earn exciting rewards! The more you "
                "share, the more you gain. Start spreading the word and enjoy exclusive benefits "
                "with every referral!",
            .link = BuildConfigurator::gameUrl() + Modules::referCode};
}

Routine SharePopup::ShareLink() {
    co_await endOfFrame();
    Log::info("sharing url: {}", BuildConfigurator::gameUrl());
    service<platform::Sharing>().share(invitation(), {this, &SharePopup::ShareResultCallBack});
}

void SharePopup::ShareResultCallBack(platform::ShareResult result, const std::string& target) {
    // The analytics event counts a share that went through, whatever its name says of a click;
    // other results are only logged.
    if (result == platform::ShareResult::Shared)
        MixPanelCoreEvents::TrackedShareButtonClicked("SharePopUp", target);
    else
        Log::info("<size=16><color=red>{}</color></size>", nameOf(result));
}
