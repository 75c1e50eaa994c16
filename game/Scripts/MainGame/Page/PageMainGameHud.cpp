/*
 * Fills and times the parts of the HUD and the menu's counters: buy buttons, mission panels, the
 * ad offer, gains of boards and keys, debug figures and the rival's score. Most values come from
 * Modules and are written into the scene's texts and images. What has to vanish or change later is
 * left to delayed calls and routines, so repeated calls have to reckon with one that is still
 * pending.
 */
#include "engine/animation/AnimationPlayer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/Scripts/Generals/Classic.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/Missions.h"
#include "game/Scripts/Generals/RunEffects.h"
#include "game/Scripts/Generals/RunState.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Hud/ButtonItemBuy.h"
#include "game/Scripts/MainGame/Hud/SlideInButton.h"
#include "game/Scripts/MainGame/Missions/MissionProgress.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"
#include "game/UISystem/ViewController.h"

namespace {

constexpr float kBuyButtonSpacing = 120;
constexpr float kAdOfferInterval = 180;
constexpr float kAdOfferTime = 10;
constexpr float kGainTime = 0.3f;
constexpr float kFrameTimeSmoothing = 0.1f;
constexpr float kChallengeShowTime = 2;
constexpr int kRivalRetries = 5;

} // namespace

void PageMainGame::CreateButtonItemBuys() {
    const bool hasHeadStart = Modules::totalHeadStart > 0;
    if (hasHeadStart)
        CallButtonItemBuy(0, 0, Modules::iconHeadStart, Modules::totalHeadStart,
                          ButtonItemBuy::kHeadStart);
    // The booster takes the head start's place at 0 if there is none, and otherwise sits 120 above
    // it.
    if (Modules::totalScoreBooster > 0)
        CallButtonItemBuy(0, hasHeadStart ? kBuyButtonSpacing : 0, Modules::iconScoreBooster,
                          Modules::totalScoreBooster, ButtonItemBuy::kScoreBooster);
    Modules::SetAllowHoverbike(false);
}

void PageMainGame::ReCreateButtonItemBuys() {
    // Without this the old buttons, with their old counts, would stay beside the new ones.
    containButtonBuy->destroyChildren();
    CreateButtonItemBuys();
}

void PageMainGame::CallButtonItemBuy(float pointX, float pointY, const Asset<Sprite>& iconButton,
                                     int totalTime, std::string_view codeItem) {
    // The template is copied with its component, and the reference is to the copy, so the changes
    // below leave the template alone.
    ButtonItemBuy& button = instantiate(panelShowBuyItems->get<ButtonItemBuy>(), containButtonBuy);
    button.object().setLocalPosition({pointX, pointY, 0});
    button.codeItem = codeItem;
    button.refreshLock();
    partOf<Image>(button.object(), "Icon").sprite = iconButton;
    partOf<Text>(button.object(), "Number").format("{}", totalTime);
    openBox(button.object());
}

void PageMainGame::ShowMissionsChallenge() {
    // A panel whose record is empty is left as it is, not hidden.
    if (!Modules::dataMissionsUse.empty()) {
        Modules::UpdateValueMissions();
        panelMissions->setActive(true);
    }
    if (!Modules::dataChallengeUse.empty())
        showChallenge();
}

void PageMainGame::showChallenge() {
    Modules::UpdateValueChallenge();
    panelChallenge->setActive(true);
    // A hide that is still pending would cut the new showing short. Called at 0 and again at 1.5
    // seconds, the panel hides at 3.5, not at 2.
    cancelInvoke(&PageMainGame::AudoHideChallenge);
    invoke(&PageMainGame::AudoHideChallenge, kChallengeShowTime);
}

Routine PageMainGame::ShowAdInGameplay() {
    for (;;) {
        // Each round starts by withdrawing the offer, which also hides it before the first wait. A
        // full round takes 180 + 10 = 190 seconds.
        withdrawAdOffer();
        co_await waitSeconds(kAdOfferInterval);
        // The animation is switched on from slideIn's callback and off again in withdrawAdOffer.
        panelAdinGameplay->get<SlideInButton>()->slideIn(
            [this] { panelAdinGameplay->getBelow<AnimationPlayer>()->setEnabled(true); });
        co_await waitSeconds(kAdOfferTime);
    }
}

void PageMainGame::withdrawAdOffer() {
    panelAdinGameplay->getBelow<AnimationPlayer>()->setEnabled(false);
    panelAdinGameplay->get<SlideInButton>()->slideOut();
}

void PageMainGame::OnAdBtnClick() {
    navigator().ShowPopup(PopupName::InGameAdPopup);
    // The routine keeps its own time and withdraws the offer again at the end of its wait, so
    // withdrawing twice must do no harm.
    withdrawAdOffer();
}

void PageMainGame::EffectAddSkisKeys() {
    // Changes made outside the menu are not lost: they add up and show as one gain at the next
    // check there.
    if (Modules::statusGame != StatusGame::menu)
        return;
    showGain(Modules::totalShields, oldValueSkis, parentSkis, textTotalSkis);
    showGain(Modules::totalKey, oldValueKeys, parentKey, textTotalKeys);
}

void PageMainGame::showGain(std::int64_t total, std::int64_t& shown, Ref<Object> parent,
                            Ref<Text> label) {
    if (total == shown)
        return;
    Modules::ShowPanelEffectAddPoint(total - shown, Vec3(0), parent, kGainTime);
    // Noted at once, so the next check does not show the same gain again. With 3 shown and a total
    // of 5, the effect shows 2 and the label turns to 5 after it.
    shown = total;
    // The lambda runs after this method has returned, so it needs copies of the label and the
    // total.
    after(kGainTime, [=] { label->setText(Modules::FormatString(double(total))); });
}

void PageMainGame::UpdateKeys() {
    textTotalKeySave->setText(Modules::FormatString(double(Modules::totalKey)));
}

void PageMainGame::UpdateNeedKeys(int total) {
    showTitle(textNeedKeys, fmt::format("{} {}", AllLanguages::playKeyNeed.now(), total));
}

void PageMainGame::showDebugReadout() {
    // Moves a tenth of the way to the newest frame time: from 0.020, a frame of 0.030 gives 0.021,
    // which reads as 48. Real time is used, so a pause does not distort it.
    deltaTime += (Time::realDelta() - deltaTime) * kFrameTimeSmoothing;
    if (deltaTime > 0)
        textFPS->format("{}", std::ceil(1 / deltaTime));
    // Rounded to two decimals: 1.236 becomes 124, then 1.24.
    textSpeed->format("speed: {}", roundToInt(Modules::speedGame * 100) / 100.0);
}

/// The classic ranking's list may still be on its way when the run begins.
Routine PageMainGame::CheckAvatarEnemy() {
    co_await waitSeconds(1);
    // Together with the first wait, this gives the list at most six seconds.
    for (int retries = 0; Modules::fbHighScore.empty() && retries < kRivalRetries; ++retries)
        co_await waitSeconds(1);
    // The last entry of the list is the rival; without a list, the player's own total score is the
    // mark to beat.
    Modules::totalScoreNow =
        Modules::fbHighScore.empty() ? float(Modules::totalScore) : Modules::fbHighScore.back();
    showRival();
}

void PageMainGame::showRival() {
    textHighScore->setText(Modules::FormatString(Modules::totalScoreNow));
    panelHighScoreNow->setActive(true);
    const std::vector<std::string>& links = Modules::fbAvatarEnemy;
    // The score shows even without a picture. The last link is taken to belong to the last score,
    // so the two lists must keep the same order.
    if (!Modules::fbHighScore.empty() && !links.empty() && links.back() != "Null")
        Trevanto::api().DownloadImage(links.back(), partOf<Image>(panelHighScoreNow, "Avatar"), {});
}
