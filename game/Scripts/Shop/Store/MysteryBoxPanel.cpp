/*
 * Plays the opening of a box in two steps. First open shows the shut box and notes the time; then
 * reveal fills in the prize and starts a routine that waits out the rattle, swaps the pictures and
 * lifts the prize. Opening again stops a routine that is still under way.
 */
#include "game/Scripts/Shop/Store/MysteryBoxPanel.h"

#include "engine/animation/Tween.h"
#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/UISystem/AudioManager.h"

namespace {

constexpr double kRattleSeconds = 1.2;
constexpr float kInTheBox = -149;
constexpr float kAboveTheBox = 444;
constexpr float kGrowSeconds = 0.2f;
constexpr float kPeekSeconds = 0.8f;
constexpr float kRiseSeconds = 0.5f;
constexpr float kFinaleSeconds = 0.5f;
constexpr float kFinaleScale = 1.2f;

} // namespace

COMPONENT(MysteryBoxPanel, Component) {
    REQUIRED(mystryboxes, openBoxes, shutBox, openBox, opened, celebration, prize, taptoContinue);
    HANDLERS(close);
}

void MysteryBoxPanel::check() const {
    if (mystryboxes.size() != openBoxes.size())
        throw engine::Error("every box needs a shut and an open picture");
}

void MysteryBoxPanel::open(size_t mystryBoxIndex) {
    stopRoutines();
    openedAt_ = Time::now();
    // The modulo wraps an index that is past the last picture: with 4 boxes, index 5 shows picture
    // 1.
    shutBox->sprite = mystryboxes[mystryBoxIndex % mystryboxes.size()];
    openBox->sprite = openBoxes[mystryBoxIndex % openBoxes.size()];
    shutBox->object().setActive(true);
    opened->setActive(false);
    celebration->setActive(false);
    object().setActive(true);
    AudioManager::Instance()->MystryBoxSoundPlay();
}

void MysteryBoxPanel::reveal(const Reward& reward) {
    prize->show(reward, true);
    start(MystryBoxAnimationEvent());
}

Routine MysteryBoxPanel::MystryBoxAnimationEvent() {
    // The time spent waiting for the server counts towards the rattle: a reply after 0.5 s leaves
    // 0.7 s to wait.
    co_await waitSeconds(float(openedAt_ + kRattleSeconds - Time::now()));
    shutBox->object().setActive(false);
    opened->setActive(true);
    // An earlier opening left both of these at 1.2, and their tweens below name no starting scale.
    prize->amountText->object().setLocalScale(0);
    taptoContinue->setLocalScale(0);
    prize->object().setAnchoredPosition({0, kInTheBox});
    Tween::scale(this, prize, 1, kGrowSeconds).from(0);
    AudioManager::Instance()->PlaySound("OpenBox");

    co_await waitSeconds(kPeekSeconds);
    Tween::moveLocalY(this, prize, kAboveTheBox, kRiseSeconds).ease(Ease::OutBack);
    // As long as the rise itself, so the celebration starts when the prize arrives.
    co_await waitSeconds(kRiseSeconds);
    celebration->setActive(true);
    Tween::scale(this, prize->amountText, kFinaleScale, kFinaleSeconds).ease(Ease::OutBounce);
    Tween::scale(this, taptoContinue, kFinaleScale, kFinaleSeconds);
    AudioManager::Instance()->RewardSoundPlay();
}
