/*
 * Picks reward pictures by amount, and plays the collecting of a reward. CollectReward adds to the
 * wallet at once and sets rewardIndex, which Play, fly and TextEffect use to find the sprite,
 * target and label. Icons burst from the given position and fly to the header while the label
 * counts up. When the count ends, ResetEverything hides it all again.
 */
#include "game/Scripts/Shop/Rewards/RewardManager.h"

#include "engine/animation/Tween.h"
#include "engine/content/Register.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/Wallet.h"

using engine::Ease, engine::Tween;

namespace {

constexpr std::int64_t kCoinTiers[] = {1'000, 5'000, 10'000, 50'000, 100'000};
constexpr std::int64_t kLargeAmount = 10;
constexpr std::int64_t kIconTiers[] = {10, 50, 100, 200};
constexpr int kIconsPerTier = 5;

// References to the wallet's own totals, so a write here changes the wallet. The order must match
// that of `sprites`, `txt` and `endPos`, since one index serves all four.
const std::pair<std::string_view, std::int64_t&> kTotals[] = {{"key", Modules::totalKey},
                                                              {"coin", Modules::totalCoin},
                                                              {"shield", Modules::totalShields},
                                                              {"blaster", Modules::totalBlaster}};

// Counts the thresholds that the quantity has reached: among the coin tiers 999 gives 0, 1,000
// gives 1 and 5,000 gives 2.
size_t tierOf(std::span<const std::int64_t> thresholds, std::int64_t quantity) {
    return size_t(std::ranges::upper_bound(thresholds, quantity) - thresholds.begin());
}

} // namespace

COMPONENT(RewardManager, Component) {
    REQUIRED(coins, keys, shields, blasters, placeholder, Parent, sprites, txt, endPos);
}

void RewardManager::onCreate() {
    Instance = this;
    ResetEverything();
}

// Where the icons were laid out is where they later burst to. It must be noted before the first
// flight, which moves and turns them.
void RewardManager::onStart() {
    for (const Object& icon : Parent->children()) {
        initialPos.push_back(icon.anchoredPosition());
        initialRotation.push_back(icon.localRotation());
    }
}

Asset<Sprite> RewardManager::GetRewardSprite(std::string_view type, std::int64_t quantity,
                                             bool isMystry) const {
    // The cap keeps the index inside the list. With six pictures, 100,000 coins give index 5, but
    // a mystery prize stops at 4.
    if (type == "coin")
        return coins.at(std::min(tierOf(kCoinTiers, quantity), coins.size() - (isMystry ? 2 : 1)));
    // The comparison serves as the index: 0 below ten, 1 from ten up.
    if (type == "key" || type == "shield")
        return (type == "key" ? keys : shields).at(quantity >= kLargeAmount);
    return type == "blaster" ? blasters : placeholder;
}

void RewardManager::CollectReward(std::string_view type, std::int64_t quantity, Vec3 position) {
    const auto* total = std::ranges::find(kTotals, type, [](auto& each) { return each.first; });
    // An unknown type changes no total and plays nothing.
    if (total == std::end(kTotals))
        return;
    object().get<Canvas>()->setEnabled(true);
    Parent->setPosition(position);
    rewardIndex = size_t(total - kTotals);
    // The wallet holds the new total before the animation begins; the old one is kept as the start
    // of the count.
    const std::int64_t currentQuantity = std::exchange(total->second, total->second + quantity);
    const size_t tier = tierOf(kIconTiers, quantity);
    // 9 gives 5 icons, 10 gives 10 and 199 gives 20; from 200 up every icon flies. `Parent`
    // therefore needs at least 20 children.
    Play(tier < std::size(kIconTiers) ? int(tier + 1) * kIconsPerTier : Parent->childCount());
    TextEffect(quantity, currentQuantity);
}

void RewardManager::Play(int iconCount) {
    constexpr float kStagger = 0.1f;
    endPos.at(rewardIndex)->parent()->setActive(true);
    for (int i = 0; i < iconCount; ++i) {
        Object& icon = Parent->child(i);
        icon.get<Image>()->sprite = sprites.at(rewardIndex);
        icon.setLocalRotation(initialRotation.at(size_t(i)));
        // The last icon leaves first: of five, the fifth has no delay and the first waits 0.4
        // seconds.
        fly(icon, initialPos.at(size_t(i)), float(iconCount - 1 - i) * kStagger);
    }
}

void RewardManager::fly(Object& icon, Vec2 burst, float delay) {
    Tween::killAll(icon);
    icon.setLocalPosition(Vec3(0));
    icon.setLocalScale(1);
    icon.setActive(true);
    Tween::moveAnchored(this, icon, burst, 0.4f)
        .delay(Random::range(0.f, 0.2f))
        .ease(Ease::OutBack, 3);
    Tween::move(this, icon, endPos[rewardIndex]->position(), 0.8f)
        .delay(delay + 0.2f)
        .ease(Ease::InBack);
    Tween::rotate(this, icon, Vec3(0), 0.5f).delay(delay + 0.2f);
    Tween::scale(this, icon, 0.f, 0.3f).delay(delay + 1.2f).ease(Ease::OutBack);
}

void RewardManager::TextEffect(std::int64_t quantity, std::int64_t oldTotal) {
    // The label is captured here, so the count keeps to it even if rewardIndex changes. Truncation
    // keeps the steps whole: from 100 with 50 more, half way reads 125.
    const auto show = [=, label = txt.at(rewardIndex)](float share) {
        label->setText(
            Modules::FormatString(double(oldTotal) + std::trunc(double(quantity) * share)));
    };
    // The count lasts longer for more: 50 takes 6 seconds, after a first second for the icons.
    Tween::value(this, 0.f, 1, float(quantity) * 0.1f + 1, show).delay(1).onComplete([=, this] {
        OnTopbarValueChanged();
        show(1);
        ResetEverything();
    });
}

void RewardManager::ResetEverything() {
    object().get<Canvas>()->setEnabled(false);
    for (Object& icon : Parent->children())
        icon.setActive(false);
    for (const Ref<Object>& target : endPos)
        target->parent()->setActive(false);
}
