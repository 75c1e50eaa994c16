/*
 * Declares a list row whose widgets are filled from a challenge and whose button claims the
 * reward.
 */
#pragma once

#include "game/Prelude.h"

namespace Trevanto {
struct Challenge;
}

namespace Trevanto::Screen {

/// One achievement or mission in the list, which claims its own reward.
class ChallangesItem final : public Component {
public:
    Ref<Image> BadgeBackground, BadgeIcon;
    Asset<Sprite> AchievementBadgeSprite, MissionBadgeSprite;
    Ref<Text> ChallengeTitle, ChallengeDescription;
    Ref<Image> ProgressImage;
    Ref<Text> ProgressText;
    Ref<Image> RewardIcon, RewardContainer;
    Ref<Text> RewardAmount;
    Ref<Button> ClaimButtom;
    Ref<Object> TickIcon, claimLabel, lockIcon;
    Color ChallengeTitleAvailableColor, ChallengeTitleUnavailableColor;
    Color ChallengeDescriptionAvailableColor, ChallengeDescriptionUnavailableColor;

    // Set by the screen, before show()
    bool IsMission = false;
    // Clouds are parented to the first and fly to the second, which is empty for a reward type
    // without a counter.
    Ref<Object> CloudSpawnParent, TargetRectTransform;

    void onEnable() override;
    void show(const Challenge& challenge);
    void ClaimButtonPressed();

private:
    void SetFontColor(bool isAvailable, bool IsCollected);
    void SetAchievementText(double progress, double max);
    void SetAchievementProgression(float progress);
    void sendClaim();
    void spawnClouds();

    // Copied from the challenge by show(), because the claim and the clouds need them after that
    // call has ended.
    std::string RewardId, RewardType;
    std::int64_t RewardSpawnAmount = 0;
};

} // namespace Trevanto::Screen
