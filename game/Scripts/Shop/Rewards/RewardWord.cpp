#include "game/Scripts/Shop/Rewards/RewardWord.h"

#include "game/Scripts/Localization/LocalizationManager.h"

std::string rewardWord(std::string_view type, std::string_view magnetSpelling) {
    const std::pair<std::string_view, std::string_view> words[] = {
        {"coin", "CommonWord/Coins"},
        {"shield", "CommonWord/Shields"},
        {"key", "CommonWord/Keys"},
        {"blaster", "CommonWord/Blasters"},
        {magnetSpelling, "CommonWord/Magnets"},
    };
    for (const auto& [name, key] : words)
        if (name == type)
            return LocalizationManager::FindKeyEntry(key);
    Log::info("Unknown Reward Type");
    return {};
}
