#pragma once

#include "game/Prelude.h"

/// The shell's icons for rewards, and the animation in which one flies to the header.
/// Types are as the server names them: "coin", "key", "shield", "blaster".
class RewardManager final : public Component {
public:
    static inline Ref<RewardManager> Instance;
    /// Raised when a count-up has ended.
    static inline Event<> OnTopbarValueChanged;

    std::vector<Asset<Sprite>> coins, keys, shields; ///< From the smallest amount up.
    Asset<Sprite> blasters, placeholder;

    Ref<Object> Parent; ///< Holds the flying icons.
    /// These three are in the order key, coin, shield, blaster.
    std::vector<Asset<Sprite>> sprites;
    std::vector<Ref<Text>> txt;
    std::vector<Ref<Object>> endPos;

    void onCreate() override;
    void onStart() override;

    /// A mystery prize never shows the largest heap, which would give it away.
    Asset<Sprite> GetRewardSprite(std::string_view type, std::int64_t quantity,
                                  bool isMystry = false) const;

    /// Adds the reward to the wallet on the device, and shows it flying from `position`.
    void CollectReward(std::string_view type, std::int64_t quantity, Vec3 position);

private:
    void Play(int iconCount);
    void fly(Object& icon, Vec2 burst, float delay);
    void TextEffect(std::int64_t quantity, std::int64_t oldTotal);
    void ResetEverything();

    std::vector<Vec2> initialPos;
    std::vector<Quat> initialRotation;
    size_t rewardIndex = 0;
};
