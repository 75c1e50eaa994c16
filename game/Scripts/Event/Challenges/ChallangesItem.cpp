/*
 * Draws one challenge row and carries out its claim. show() fills the widgets and copies out of
 * the challenge what a later claim needs. A press blocks the screen with its overlay, sends the
 * claim, launches the reward clouds and leaves the reload to the screen. IsMission and the cloud
 * objects must be set before show(), because the badge, the request and the flights depend on
 * them.
 */
#include "game/Scripts/Event/Challenges/ChallangesItem.h"

#include "engine/content/Register.h"
#include "engine/core/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/Scripts/Event/Challenges/Challenge.h"
#include "game/Scripts/Event/Challenges/Challenges_Screen.h"
#include "game/Scripts/Event/Challenges/CloudSpawnManger.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Shop/Rewards/RewardManager.h"
#include "game/UISystem/AudioManager.h"

namespace Trevanto::Screen {
namespace {

constexpr float kEntranceSeconds = 0.5f;
constexpr float kFillSeconds = 0.5f;

} // namespace

COMPONENT(ChallangesItem, Component) {
    REQUIRED(BadgeBackground, BadgeIcon, AchievementBadgeSprite, MissionBadgeSprite, ChallengeTitle,
             ChallengeDescription, ProgressImage, ProgressText, RewardIcon, RewardContainer,
             RewardAmount, ClaimButtom, TickIcon, claimLabel, lockIcon);
    FIELDS(ChallengeTitleAvailableColor, ChallengeTitleUnavailableColor,
           ChallengeDescriptionAvailableColor, ChallengeDescriptionUnavailableColor);
    HANDLERS(ClaimButtonPressed);
}

void ChallangesItem::onEnable() {
    Tween::scale(this, object(), 1, kEntranceSeconds).from(0).ease(Ease::OutBack);
}

void ChallangesItem::show(const Challenge& challenge) {
    RewardId = challenge._id;
    RewardType = challenge.reward().type;
    RewardSpawnAmount = challenge.reward().quantity;
    BadgeBackground->object().setActive(challenge.is_available);
    ClaimButtom->interactable = challenge.is_available;
    // A challenge that is both available and collected counts as available, so the tick appears
    // only once there is nothing left to claim.
    SetFontColor(challenge.is_available, challenge.is_collected && !challenge.is_available);
    ChallengeTitle->setText(challenge.title);
    ChallengeDescription->setText(challenge.description);
    // A max of 0 would mean dividing by zero, so it gives an empty bar. Progress 3 of 4 gives
    // 0.75; 5 of 4 gives 1.25, which SetAchievementProgression cuts to a full bar.
    SetAchievementProgression(challenge.max > 0 ? float(challenge.progress / challenge.max) : 0);
    SetAchievementText(challenge.progress, challenge.max);
    RewardIcon->sprite = RewardManager::Instance->GetRewardSprite(RewardType, RewardSpawnAmount);
    RewardAmount->setText(Modules::FormatString1(double(RewardSpawnAmount)));
}

// Sets each widget both ways, so a row filled again keeps nothing from its former challenge. The
// tick and the reward box exclude each other, as do the claim label and the lock.
void ChallangesItem::SetFontColor(bool isAvailable, bool IsCollected) {
    ChallengeTitle->color =
        isAvailable ? ChallengeTitleAvailableColor : ChallengeTitleUnavailableColor;
    ChallengeDescription->color =
        isAvailable ? ChallengeDescriptionAvailableColor : ChallengeDescriptionUnavailableColor;
    TickIcon->setActive(IsCollected);
    RewardContainer->object().setActive(!IsCollected);
    claimLabel->setActive(isAvailable);
    lockIcon->setActive(!isAvailable);
}

void ChallangesItem::SetAchievementText(double progress, double max) {
    ProgressText->format("{}/{}", progress, max);
    BadgeIcon->sprite = IsMission ? MissionBadgeSprite : AchievementBadgeSprite;
}

void ChallangesItem::SetAchievementProgression(float progress) {
    Tween::fill(this, ProgressImage, std::clamp(progress, 0.f, 1.f), kFillSeconds).from(0);
}

void ChallangesItem::ClaimButtonPressed() {
    Challenges_Screen& screen = *Challenges_Screen::Instance2;
    // The overlay goes up first, so that a second press cannot send the claim again while the
    // reload is pending.
    screen.ToggleOverLay(true);
    sendClaim();
    AudioManager::Instance()->PlaySound("FloatingCloud");
    spawnClouds();
    // The routine runs on the screen rather than on the row, because the reload clears the rows.
    screen.start(screen.loadAchievement());
}

// Neither answer changes the screen: the reload shows what became of the claim.
void ChallangesItem::sendClaim() {
    const OnReply onSuccess = api().logOnly("<color=green> AchivementData : </color>");
    const OnReply onFailed = api().logOnly("<color=yellow> Message : </color>");
    const std::string body =
        engine::Json::object({{IsMission ? "mission_id" : "achievement_id", RewardId}}).dump();
    if (IsMission)
        api().ClaimMisssionsButton(body, onSuccess, onFailed);
    else
        api().ClaimAchievementButton(body, onSuccess, onFailed);
}

void ChallangesItem::spawnClouds() {
    auto& clouds = *Animations::CloudSpawnManger::Instance();
    // An unknown type gives an empty template, and the loop does not run. The screen looks up
    // TargetRectTransform by the same set of types, so it is dereferenced only for a type that has
    // a counter.
    const Ref<Object> cloud = clouds.cloudTemplate(RewardType);
    for (int i = 0; cloud && i < clouds.cloudCount(RewardSpawnAmount); ++i)
        clouds.fly(cloud, CloudSpawnParent, RewardIcon->object().position(),
                   TargetRectTransform->position(), i);
}

} // namespace Trevanto::Screen
