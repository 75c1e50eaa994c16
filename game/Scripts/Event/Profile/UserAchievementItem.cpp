#include "game/Scripts/Event/Profile/UserAchievementItem.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Event/Challenges/Challenge.h"
#include "game/Scripts/Shop/Rewards/RewardManager.h"

namespace Trevanto {

COMPONENT(UserAchievementItem, Component) {
    REQUIRED(AchievementTitle, AchievementDescription, RewardAmount, RewardTitle);
}

void UserAchievementItem::SetAchievementInfo(const Challenge& achievement) {
    AchievementTitle->setText(achievement.title);
    AchievementDescription->setText(achievement.description);
    RewardTitle->sprite = RewardManager::Instance->GetRewardSprite(achievement.reward().type, 0);
    RewardAmount->format("{}", achievement.reward().quantity);
}

} // namespace Trevanto
