/*
 * Gives a power-up its panel on the bar, or restarts the panel that already times it.
 * SetPanelShowItem looks for a live panel of the same kind and otherwise adds one in the first
 * free slot. Both cases then refresh the label, open the box and start the time anew, so a second
 * pickup does not add its time to what is left.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Scripts/Generals/ClassicPages.h"
#include "game/Scripts/Generals/Formatting.h"
#include "game/Scripts/Generals/Match.h"
#include "game/Scripts/Generals/RunEffects.h"
#include "game/Scripts/Generals/RunFlow.h"
#include "game/Scripts/Generals/SceneRefs.h"
#include "game/Scripts/Generals/Wallet.h"
#include "game/Scripts/MainGame/Hud/PanelShowUseItem.h"

namespace Modules {
namespace {

bool isSlotTaken(int slot) {
    for (Object& panel : containMesItems->children())
        if (!panel.isDoomed() && panel.get<PanelShowUseItem>()->numberSlot == slot)
            return true;
    return false;
}

/// The even slots are left to the buy buttons, if there are any.
int freeSlot() {
    const bool hasBuyButtons = totalHeadStart != 0 || totalScoreBooster != 0;
    // With buy buttons, taken slots 1 and 3 lead to 5; without them, taken slots 0 and 1 lead to
    // 2.
    int slot = hasBuyButtons ? 1 : 0;
    while (isSlotTaken(slot))
        slot += hasBuyButtons ? 2 : 1;
    return slot;
}

PanelShowUseItem& addPanel(TypeItems codeItem, const Asset<Sprite>& icon) {
    // Chosen before the panel is created, because the new panel joins the children that
    // isSlotTaken searches.
    const int slot = freeSlot();
    PanelShowUseItem& panel =
        instantiate(panelShowEatItemsLeft->get<PanelShowUseItem>(), containMesItems);
    panel.numberSlot = slot;
    panel.codeItemNow = codeItem;
    partOf<Image>(panel.object(), "Icon").sprite = icon;
    return panel;
}

std::string boardsLeft() {
    return FormatString(double(isMultiPlayer ? SkisCountForMultiPlyaer : totalShields));
}

} // namespace

void SetPanelShowItem(TypeItems codeItem, const Asset<Sprite>& icon) {
    const Ref<PanelShowUseItem> running = PanelShowUseItem::of(codeItem);
    PanelShowUseItem& panel = running ? *running : addPanel(codeItem, icon);
    partOf<Text>(panel.object(), "Number")
        .setText(codeItem == TypeItems::shield ? boardsLeft() : "");
    openBox(panel.object());
    // The time must be set before ResetTimer, which works out the label from it.
    panel.ResetTime(GetTimeItemUse(codeItem));
    panel.ResetTimer();
}

} // namespace Modules
