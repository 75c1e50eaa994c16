/// One spin: the turn, the win panel and the claim.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Account.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/GlobalScript/ClaimSettling.h"
#include "game/Scripts/Localization/LocalizationManager.h"
#include "game/Scripts/Shop/Rewards/RewardWord.h"
#include "game/Scripts/Shop/ScratchCards/RewardScreen.h"
#include "game/Scripts/Shop/SpinWheel/SpinWheelPopup.h"
#include "game/UISystem/AudioManager.h"

using namespace Trevanto;

namespace {

constexpr float kFullTurn = 360;
constexpr int kFewestTurns = 5;
constexpr int kMostTurns = 9;
constexpr float kSettleSeconds = 0.5f;
constexpr float kSettlePunch = 0.35f;
constexpr float kFlickDegrees = -32;
constexpr float kFlickShare = 0.4f; ///< Of a slice, over which the pointer swings back.
constexpr float kImagePopSeconds = 1;
constexpr float kTextPopSeconds = 0.5f;
constexpr float kWinPanelSeconds = 3;

} // namespace

void SpinWheelPopup::OnSpinClicked() {
    // From here fetched wheels are ignored, so the slices and data can't change under the turning
    // wheel.
    isSpinning_ = true;
    allowSpin(false);
    closeBtn->interactable = false;
    // The upper bound is left out of the range, hence the + 1: the wheel makes 5 to 9 turns.
    const int turns = Random::range(kFewestTurns, kMostTurns + 1);
    // The smaller count is used, so a short list never yields a slice without a reward.
    const int slice = Random::range(0, std::min(numberOfSlices, int(data.newRewardList.size())));
    // The target is absolute, so the wheel lands right from whatever angle it stood at. Seven
    // turns and slice 2 give 2520 + 120 = 2640 degrees.
    const float totalRotation = float(turns) * kFullTurn + _sliceAngle * float(slice);
    AudioManager::Instance()->SpinWheelSoundPlay();
    Tween::value(this, angle_, totalRotation, rotationDuration, [this](float now) {
        turnTo(now);
    }).onComplete([=, this] { StopWheel(totalRotation); });
}

// The pegs between the slices flick the pointer as they pass.
void SpinWheelPopup::turnTo(float degrees) {
    angle_ = std::fmod(degrees, kFullTurn);
    spinWheel->setLocalAngles({0, 0, angle_});
    // Pegs lie halfway between slices, hence the 0.5. With 60-degree slices, angle 30 gives 0 and
    // the full flick of -32 degrees, 42 gives 0.2 and half of it, and from 54 to the next peg the
    // pointer hangs straight.
    const float pastPeg = std::fmod(angle_ / _sliceAngle + 0.5f, 1.0f);
    pointer->setLocalAngles({0, 0, kFlickDegrees * std::max(0.0f, 1 - pastPeg / kFlickShare)});
}

void SpinWheelPopup::StopWheel(float totalRotation) {
    // Reverses the sum in OnSpinClicked: 2640 leaves 120, and 120 / 60 is slice 2. Rounding
    // absorbs small float errors.
    winIndex = size_t(roundToInt(std::fmod(totalRotation, kFullTurn) / _sliceAngle));
    SetWinPanel();
    Tween::punchScale(this, spinItems[winIndex], kSettlePunch, kSettleSeconds).onComplete([this] {
        AudioManager::Instance()->StopSound();
        winEffects_ = start(ShowWinEffects());
    });
}

void SpinWheelPopup::SetWinPanel() {
    const SpinListData& won = data.newRewardList[winIndex];
    winImage->sprite = spinItems[winIndex]->rewardImage->sprite;
    // An unknown kind keeps the sentence that was there, as no word names it.
    const std::string word = rewardWord(won.reward_type, "magenet", won.quantity);
    if (!word.empty())
        winText->format("{} {} {} ",
                        LocalizationManager::FindKeyEntry("SpinWheel_PopUp/Yeah! You Won"),
                        won.quantity, word);
}

Routine SpinWheelPopup::ShowWinEffects() {
    // The claim is sent before the panel opens, so its answer may come while the panel shows.
    // SetWinPanel has already filled the panel, so newly fetched data doesn't change it.
    ClaimReward(data.newRewardList[winIndex]._id);
    winText->object().setLocalScale(0);
    winPanel->setActive(true);
    Tween::scale(this, winImage, 1, kImagePopSeconds).from(0).ease(Ease::InOutElastic);
    co_await waitSeconds(kImagePopSeconds);
    Tween::scale(this, winText, 1, kTextPopSeconds).ease(Ease::InQuart);
    AudioManager::Instance()->RewardSoundPlay();
    // The image's second counts towards the panel's three, so two remain, and the text pops up
    // within them.
    co_await waitSeconds(kWinPanelSeconds - kImagePopSeconds);
    closeWinPanel();
}

void SpinWheelPopup::closeWinPanel() {
    // The close button was locked in OnSpinClicked. Both the normal end and a failed claim pass
    // through here, so it is always unlocked.
    closeBtn->interactable = true;
    winPanel->setActive(false);
}

void SpinWheelPopup::ClaimReward(const std::string& rewardId) {
    // The flag is read and cleared in one step, so one ad pays for one claim.
    api().ClaimSpinReward({rewardId, std::exchange(spinLeftAfterAd, false)},
                          {this, &SpinWheelPopup::SuccessSpin},
                          {this, &SpinWheelPopup::claimFailed});
    AudioManager::Instance()->RewardSoundPlay();
}

void SpinWheelPopup::SuccessSpin(const std::string& reply) {
    if (!isAccepted(reply))
        return claimFailed(reply);
    // This must precede the fetch, as GetSpinDataSuccess drops answers while it is set.
    isSpinning_ = false;
    SetSpinItems();
    RewardScreen::Instance->refreshAfterClaim();
}

// Whether anything was won is the server's to say: the wheel shows the spins it has left.
void SpinWheelPopup::claimFailed(const std::string& reply) {
    isSpinning_ = false;
    // The effects are stopped so that they don't play on for a refused prize. They then never
    // reach their own closeWinPanel, so it is called here.
    stop(winEffects_);
    closeWinPanel();
    settleClaim(reply);
    SetSpinItems();
}
