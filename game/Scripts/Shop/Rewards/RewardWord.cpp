/*
 * Finds the translated word for a reward in a small table of type, singular key and plural key.
 */
#include "game/Scripts/Shop/Rewards/RewardWord.h"

#include "game/Scripts/Localization/LocalizationManager.h"

std::string rewardWord(std::string_view type, std::string_view magnetSpelling,
                       std::int64_t quantity) {
    struct Word {
        std::string_view type, one, many;
    };
    // Built at each call, because the magnet's type comes from the caller.
    const Word words[] = {
        {"coin", "CommonWord/Coin", "CommonWord/Coins"},
        {"shield", "CommonWord/Shield", "CommonWord/Shields"},
        {"key", "CommonWord/Key", "CommonWord/Keys"},
        {"blaster", "CommonWord/Blaster", "CommonWord/Blasters"},
        {magnetSpelling, "CommonWord/Magnet", "CommonWord/Magnets"},
    };
    for (const Word& word : words)
        if (word.type == type)
            return LocalizationManager::FindKeyEntry(quantity == 1 ? word.one : word.many);
    Log::info("Unknown Reward Type: {}", type);
    return {};
}
