/*
 * Keeps one stake as text, shows its fee and prize, and hands all three values back to EntryTable
 * when pressed.
 */
#include "game/Scripts/MultiPlayer/Entry/SelectEntryTable.h"

#include "engine/content/Register.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/MultiPlayer/Entry/EntryTable.h"
#include "game/UISystem/AudioManager.h"

COMPONENT(SelectEntryTable, Component) {
    REQUIRED(entry, price, heap, heaps);
    HANDLERS(PlayNow);
}

void SelectEntryTable::SetData(std::string fee, std::string prize, std::string players) {
    roomFee = std::move(fee);
    winAmount = std::move(prize);
    noOfPlayer = std::move(players);
    entry->setText(roomFee);
    price->setText(winAmount);
}

void SelectEntryTable::SetTier(size_t tier) {
    // Tiers past the end share the last sprite: with 3 sprites, tier 5 gets index 2. At least one
    // sprite is needed.
    heap->sprite = heaps[std::min(tier, heaps.size() - 1)];
}

void SelectEntryTable::PlayNow() {
    AudioManager::Instance()->ButtonClick();
    EntryTable::instance->PlayNow(roomFee, winAmount, noOfPlayer);
}
