#pragma once

#include "engine/animation/Tween.h"
#include "game/Scripts/View/HeroDisplay.h"

/// One environment's card on the hub. It plays its intro each time it is switched on.
class HomeScreenEnv final : public Component {
public:
    Ref<Button> tapToPlayBtn, watchAdBtn;
    Ref<Object> character; ///< The hero stands on it.
    std::vector<Ref<Object>> modelsList;
    Vec3 characterStartPos{0}, characterEndPos{0};
    Ref<Image> transitionImage;
    float transitionDuration = 1;
    Ref<Object> diorama; ///< A template, copied into the first of the models.

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

    void setUnlocked(bool isUnlocked);
    void showModels(bool isShown);

private:
    HeroDisplay hero_;
    Tween intro_;
};
