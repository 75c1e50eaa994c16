/*
 * Turns the accepted records into the counters of a run, draws those counters in the HUD, and pays
 * prizes. The reset functions parse the record in use into Modules variables, which the update
 * functions then read, so a reset has to come before the first update.
 */
#include "game/Scripts/MainGame/Missions/MissionProgress.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/Bonuses.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Missions.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/MainGame/Missions/OfferRecords.h"
#include "game/Scripts/MainGame/Page/PageMainGame.h"

namespace Modules {
namespace {

constexpr Color kCollectedLetter = Color::rgb(0xffeb04), kMissingLetter = Color::rgb(0x002846);

void showBonus(int indexBonus, std::string_view title, int amount) {
    // The children are taken by position: icon, amount, title. Reordering them in the scene breaks
    // this.
    const Object& lines = panelBonus->child(1);
    lines.child(0).get<Image>()->sprite = listIconBonus.at(size_t(indexBonus));
    lines.child(1).get<Text>()->format("x{}", amount);
    lines.child(2).get<Text>()->setText(title);
    lines.child(2).setActive(!title.empty());
    panelBonus->setActive(false); // One that is still showing starts over.
    panelBonus->setActive(true);
}

} // namespace

void ResetMissions() {
    const auto record = MissionRecord::parse(dataMissionsUse);
    if (!record)
        return;
    indexItemMissions = record->itemKind;
    totalItemMissions = record->count;
    indexBonusMissions = record->bonusKind;
    totalBonusMissions = record->bonusAmount;
    runItemMissions = 0;
}

void ResetChallenge() {
    const auto record = ChallengeRecord::parse(dataChallengeUse);
    if (!record)
        return;
    listTextRequire = record->letters;
    listTextColect.clear();
    indexBonusChallenge = record->bonusKind;
    // The prize is drawn once here, so it stays the same until the next reset.
    totalBonusChallenge = Random::range(record->leastBonus, record->mostBonus);
}

void UpdateValueMissions() {
    partOf<Image>(panelMissions, "IconMissions").sprite =
        listMissions.at(size_t(indexItemMissions)).icon;
    partOf<Text>(panelMissions, "TextMissions").format("{}/{}", runItemMissions, totalItemMissions);
}

void UpdateValueChallenge() {
    Object& row = *panelChallenge->find("Content");
    // The row only grows. A word shorter than the last one leaves spare letters, which the loop
    // below hides.
    while (row.childCount() < std::ssize(listTextRequire))
        instantiate(row.child(0), row);
    for (size_t index = 0; Object & letter : row.children()) {
        letter.setActive(index < listTextRequire.size());
        if (letter.isActive())
            letter.get<Text>()->setText(listTextRequire[index]);
        // The index advances here, once for each child. With two letters collected, children 0 and
        // 1 get the collected colour and the rest the missing one.
        letter.get<Text>()->color =
            index++ < listTextColect.size() ? kCollectedLetter : kMissingLetter;
    }
}

void BonusMissionsChallenge(int indexBonus, std::string_view title, int totalBonus) {
    const auto prize = Prize(indexBonus);
    // The prize is paid before the panel shows, and the amount shown is the one that payPrize
    // returns.
    showBonus(indexBonus, title, payPrize(prize, totalBonus));
    // These two prizes change the counts on the buy buttons, which are written only when the
    // buttons are made.
    if (prize == Prize::HeadStarts || prize == Prize::ScoreBoosters)
        PageMainGame::Instance->ReCreateButtonItemBuys();
}

} // namespace Modules
