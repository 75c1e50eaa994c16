/*
 * Parses the offer lines into records and refuses a line whose numbers or letters the game's lists
 * cannot serve. Each parser checks the number of fields first, so that the indexing after it stays
 * in range.
 */
#include "game/Scripts/MainGame/Missions/OfferRecords.h"

#include "engine/core/Strings.h"
#include "game/Scripts/Generals/Missions.h"
#include "game/Scripts/Generals/SceneRefs.h"

namespace {

constexpr size_t kMissionFields = 6, kChallengeFields = 5;
/// Leaves room to add an amount to any count.
constexpr size_t kNumberLimit = 1'000'000'000;

// The limit itself is refused: with a list of 5 entries, 0 to 4 pass. The check comes before the
// cast, so a huge number cannot wrap into a valid int.
std::optional<int> numberBelow(std::string_view text, size_t limit = kNumberLimit) {
    const auto number = engine::parseNumber<size_t>(text);
    return number && *number < limit ? std::optional(int(*number)) : std::nullopt;
}

/// Empty if one of them has no model.
std::vector<std::string> lettersOf(std::string_view word) {
    std::vector<std::string> letters;
    for (const char letter : word) {
        letters.emplace_back(1, letter);
        if (!std::ranges::count(Modules::listChallenge, letters.back(), &ListChallengeClass::value))
            return {};
    }
    return letters;
}

} // namespace

std::optional<MissionRecord> MissionRecord::parse(std::string_view text) {
    const auto fields = engine::split(text, ';');
    if (fields.size() != kMissionFields)
        return std::nullopt;
    const auto itemKind = numberBelow(fields[2], Modules::listMissions.size());
    const auto count = numberBelow(fields[3]);
    const auto bonusKind = numberBelow(fields[4], Modules::listIconBonus.size());
    const auto bonusAmount = numberBelow(fields[5]);
    // A count of 0 is refused, while a bonus of 0 is allowed.
    if (!itemKind || !count || *count == 0 || !bonusKind || !bonusAmount)
        return std::nullopt;
    return MissionRecord{*itemKind, *count, *bonusKind, *bonusAmount};
}

// For example, "a;b;CAT;0;2,5" gives the letters C, A and T, bonus kind 0 and a bonus range from 2
// to 5, provided that the lists hold those letters and that kind.
std::optional<ChallengeRecord> ChallengeRecord::parse(std::string_view text) {
    const auto fields = engine::split(text, ';');
    if (fields.size() != kChallengeFields)
        return std::nullopt;
    const auto letters = lettersOf(fields[2]);
    const auto bonusKind = numberBelow(fields[3], Modules::listIconBonus.size());
    const auto range = engine::split(fields[4], ',');
    // No letters means an empty word or a letter without a model.
    if (letters.empty() || !bonusKind || range.size() != 2)
        return std::nullopt;
    const auto least = numberBelow(range[0]), most = numberBelow(range[1]);
    if (!least || !most || *least > *most)
        return std::nullopt;
    return ChallengeRecord{letters, *bonusKind, *least, *most};
}
