/// The open card: covered, scratched, claimed and collected.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/GlobalScript/ClaimSettling.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Shop/Rewards/RewardManager.h"
#include "game/Scripts/Shop/Rewards/RewardWord.h"
#include "game/Scripts/Shop/ScratchCards/RewardScreen.h"
#include "game/Scripts/Shop/ScratchCards/ScratchSurface.h"
#include "game/UISystem/AudioManager.h"

using namespace Trevanto;

namespace {

// Five per cent of the foil's pixels: on a 400 by 300 foil, 6000 erased pixels are enough to win.
constexpr float kWinningShare = 0.05f;
constexpr float kSampleSeconds = 0.3f;
constexpr float kUncoverSeconds = 0.25f;
constexpr float kCheerPunch = 0.3f;
constexpr float kCheerSeconds = 0.5f;
constexpr float kFlightHeight = 1700;
constexpr float kFlightSeconds = 0.8f;
constexpr float kFlightGapSeconds = 0.1f;
constexpr float kClosingSeconds = 0.5f;

} // namespace

// The card is copied, as its _id is needed later for the claim and its documents decide which
// reward places are filled.
void RewardScreen::OnScratchCardClicked(const ScratchRewardsList& bundle) {
    currentCard = bundle;
    for (size_t place = 0; place < rewardImgs.size(); ++place)
        hideReward(place);
    // A fade left from the last card would go on lowering the alpha, so it is killed before the
    // alpha that uncover brought to 0 is restored.
    Tween::killAll(scratchImg);
    scratchImg->color.a = 1;
    scratchImg->object().setActive(true);
    scratchCardPopup->setActive(true);
    // Each card gets a new surface, whose count of erased pixels starts at 0. It must be covered
    // before the routine starts, because erasedShare reads the texture that cover creates.
    scratchManager = instantiate(scratchCardManager, scratchImg->object()).get<ScratchSurface>();
    scratchManager->cover(scratchImg);
    start(NoticeScratchProgress());
}

void RewardScreen::hideReward(size_t place) {
    Object& picture = rewardImgs[place]->object();
    // Places beyond the card's rewards are switched off: with two documents, places 0 and 1 show
    // and place 2 does not.
    picture.setActive(place < currentCard.documents.size());
    if (!picture.isActive())
        return;
    const auto& [type, quantity] = currentCard.documents[place];
    rewardImgs[place]->sprite = RewardManager::Instance->GetRewardSprite(type, quantity);
    if (const std::string word = rewardWord(type, "magnet", quantity); !word.empty())
        quantityTxts.at(place)->format("{} {}", Modules::FormatString(quantity), word);
    // The last card's pictures may still be flying or punching, and moveObjects left them far up
    // the screen. Tweens stop first, or they would overwrite the scale and place set here.
    Tween::killAll(picture);
    picture.setLocalScale(1);
    picture.setAnchoredPosition(rewardPlaces.at(place));
}

// Each test is of the reading before the wait, which leaves the player a few more strokes.
Routine RewardScreen::NoticeScratchProgress() {
    for (float reading = 0; reading < kWinningShare;) {
        reading = scratchManager->erasedShare();
        co_await waitSeconds(kSampleSeconds);
    }
    AudioManager::Instance()->RewardSoundPlay();
    // The claim goes out before the cover fades, so its answer can arrive during uncover. A
    // refusal then closes the card, which stops this routine too.
    api().ClaimScratchReward({currentCard._id}, {this, &RewardScreen::SuccessScratch},
                             {this, &RewardScreen::failed});
    co_await uncover();
}

Routine RewardScreen::uncover() {
    Tween::fade(this, scratchImg, 0, kUncoverSeconds);
    co_await waitSeconds(kUncoverSeconds);
    // Destroying the surface gives the cover its whole sprite back, so this waits until the fade
    // has made the cover invisible.
    scratchManager->object().destroy();
    scratchImg->object().setActive(false);
    for (const Ref<Image>& picture : rewardImgs)
        Tween::punchScale(this, picture, kCheerPunch, kCheerSeconds);
    // Undoes the lock that OnClaimBtnClick put on the button for the card before.
    claimBtn->interactable = true;
    winPanel->setActive(true);
}

void RewardScreen::SuccessScratch(const std::string& reply) {
    // An answer can arrive here and still be a refusal, which takes the same path as a failed
    // call.
    if (!isAccepted(reply))
        return failed(reply);
    refreshAfterClaim();
}

// The tiles that the server sends next show whether the card was scratched.
void RewardScreen::failed(const std::string& reply) {
    Log::info("claim reward failed msg:");
    closeCard();
    settleClaim(reply);
    fetchList();
}

void RewardScreen::OnClaimBtnClick() {
    // A second press would start a second flight; uncover unlocks the button for the next card.
    claimBtn->interactable = false;
    start(moveObjects());
}

Routine RewardScreen::moveObjects() {
    for (const Ref<Image>& picture : rewardImgs) {
        Tween::moveLocalY(this, picture, kFlightHeight, kFlightSeconds);
        AudioManager::Instance()->RewardSoundPlay();
        co_await waitSeconds(kFlightGapSeconds);
    }
    // With three pictures the last leaves at 0.2 s and the popup closes at 0.8 s, while that
    // picture is still on its 0.8 s flight.
    co_await waitSeconds(kClosingSeconds);
    closeCard();
}

void RewardScreen::closeCard() {
    stopRoutines();
    // After a finished uncover the surface is already gone; it is still there when a failed claim
    // interrupts the scratching or the fade.
    if (scratchManager)
        scratchManager->object().destroy();
    scratchCardPopup->setActive(false);
    winPanel->setActive(false);
}
