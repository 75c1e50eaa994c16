#pragma once

#include "game/Prelude.h"

namespace Trevanto {

struct Challenge;

/// An earned achievement on the profile page.
class UserAchievementItem final : public Component {
public:
    Ref<Text> AchievementTitle, AchievementDescription, RewardAmount;
    Ref<Image> RewardTitle; ///< The reward's icon.

    void SetAchievementInfo(const Challenge& achievement);
};

} // namespace Trevanto
