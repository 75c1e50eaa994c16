/*
 * Runs the winning scene in three steps. `open` shows the wrapping and notes the time, `reveal`
 * starts `unwrap`, which swaps the wrapping for the filled slots, and a press on the button starts
 * `flyUp`, which closes the panel at its end. The page hears of the press through `onCollect`.
 */
#include "game/Scripts/Shop/Rewards/ClaimPanel.h"

#include "engine/animation/Tween.h"
#include "engine/content/Register.h"
#include "engine/ui/Button.h"
#include "game/UISystem/AudioManager.h"

namespace {

constexpr double kSuspenseSeconds = 0.5; ///< However quick the server is.
constexpr float kPopSeconds = 0.4f;
constexpr float kPopOvershoot = 2.5f;
constexpr float kSlotGapSeconds = 0.1f;
constexpr float kLoneRewardScale = 1.4f;
constexpr float kFlightHeight = 1700;
constexpr float kFlightSeconds = 0.8f;
constexpr float kClosingSeconds = 0.5f;

} // namespace

COMPONENT(ClaimPanel, Component) {
    REQUIRED(wrapping, prize, ActiveImage, pos2, pos3, pos4, claimBtn);
    FIELDS(onCollect);
    HANDLERS(ClaimReward_BU);
}

void ClaimPanel::open() {
    // An earlier flyUp may still be waiting to close the panel, and would close the one now
    // opened.
    stopRoutines();
    openedAt_ = Time::now();
    prize->setActive(false);
    wrapping->setActive(true);
    object().setActive(true);
}

void ClaimPanel::reveal(std::vector<ShownReward> rewards) {
    if (!object().isActive())
        open();
    // popOut uses a reward's index as its slot's index, so there may be no more rewards than
    // slots.
    rewards.resize(std::min(rewards.size(), ActiveImage.size()));
    start(unwrap(std::move(rewards)));
}

void ClaimPanel::close() {
    object().setActive(false);
}

Routine ClaimPanel::unwrap(std::vector<ShownReward> rewards) {
    // Opened at 10.0 and revealed at 10.2, it waits the remaining 0.3 seconds.
    co_await waitSeconds(float(openedAt_ + kSuspenseSeconds - Time::now()));
    wrapping->setActive(false);
    prize->setActive(true);
    claimBtn->interactable = true;
    showRewards(ActiveImage, rewards);
    for (size_t slot = 0; slot < rewards.size(); ++slot)
        popOut(slot, rewards.size());
    AudioManager::Instance()->PlaySound("OpenBox");
}

void ClaimPanel::popOut(size_t slot, size_t count) {
    const std::vector<Vec2>& places = count == 2 ? pos2 : count == 3 ? pos3 : pos4;
    Object& reward = ActiveImage[slot]->object();
    // The last flight may still be moving the slot, and has left it away from its place.
    Tween::killAll(reward);
    // A lone reward stands in the centre, larger than usual, and needs no list of places. Two and
    // three have their own lists; any higher count reads pos4, which must hold a place for each.
    reward.setAnchoredPosition(count == 1 ? Vec2(0) : places.at(slot));
    Tween::scale(this, reward, count == 1 ? kLoneRewardScale : 1, kPopSeconds)
        .from(0)
        .delay(kSlotGapSeconds * float(slot))
        .ease(Ease::OutBack, kPopOvershoot);
}

void ClaimPanel::ClaimReward_BU() {
    AudioManager::Instance()->ButtonClick();
    // Switched off until the next unwrap, so that one prize is collected once.
    claimBtn->interactable = false;
    start(flyUp());
    onCollect();
}

Routine ClaimPanel::flyUp() {
    for (const Ref<RewardSlot>& slot : ActiveImage) {
        // Slots are filled from the front, so the first hidden one ends the row.
        if (!slot->object().isActive())
            break;
        Tween::moveLocalY(this, slot, kFlightHeight, kFlightSeconds).ease(Ease::InOutBack);
        AudioManager::Instance()->RewardSoundPlay();
        co_await waitSeconds(kSlotGapSeconds);
    }
    // Three rewards leave at 0, 0.1 and 0.2 seconds, and the panel closes at about 0.8.
    co_await waitSeconds(kClosingSeconds);
    close();
}
