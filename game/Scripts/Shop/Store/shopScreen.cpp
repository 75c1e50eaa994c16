/*
 * Builds the shop from the server's catalogue. Show hides the content and asks for the sections; a
 * good reply clears the old tiles and fills one container after another by category, while a
 * failed or unreadable one ends at the empty panel. Tiles reach the screen through Instance, which
 * is set on creation, so that the replies to their claims do not depend on them.
 */
#include "game/Scripts/Shop/Store/shopScreen.h"

#include "engine/content/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/AdsManager/Analytics/AppflyerAnalyticsManager.h"
#include "game/Scripts/Shop/Rewards/ClaimPanel.h"
#include "game/Scripts/Shop/Rewards/WalletTexts.h"
#include "game/Scripts/Shop/Store/MysteryBoxPanel.h"
#include "game/Scripts/Shop/Store/ShopTile.h"
#include "game/UISystem/AudioManager.h"

namespace {

constexpr float kScrollResetDelay = 0.2f;

void addTile(Ref<Object> prefab, Ref<Object> parent, const ShopItem& item, size_t index) {
    // Clearing switched the container off, and its first tile switches it on again. A container
    // that gets no tile stays off.
    parent->setActive(true);
    instantiate(prefab, parent).get<ShopTile>()->SetData(item, index);
}

} // namespace

COMPONENT(shopScreen, UISystem::Screen) {
    REQUIRED(Coin_Txt, Keys_Txt, Shield_Txt, MainContent, loading, emptyPanel, purchasedPopup,
             claimRewardPanel, mystryBoxPanel);
    REQUIRED(hotDeals, hotDealsContent, hotDealPrefab, bonusDeals, bonusDealsContent,
             bonusDealPrefab, freeRewards, freeRewardsContent, freeRewardPrefab);
    REQUIRED(specialOffers, specialOffersContent, specialOfferPrefab, items, itemsContent1,
             item1Prefab, itemsContent2, item2Prefab);
    HANDLERS(StoreGiftCardBU);
}

void shopScreen::onCreate() {
    Instance = this;
    Screen::onCreate();
}

void shopScreen::Show() {
    Screen::Show();
    setContentShown(false);
    loading->setActive(true);
    emptyPanel->setActive(false);
    showWallet(Coin_Txt, Keys_Txt, Shield_Txt);
    Trevanto::api().Fetch_Store_Data({this, &shopScreen::OnsuccessStoreFetchData},
                                     {this, &shopScreen::OnFailStoreFetchData});
    // Timed from the request and not from the reply, so the content may still be hidden when it
    // goes back to its start.
    if (refreshScroll)
        invoke(&shopScreen::WaitReset, kScrollResetDelay);
    AppflyerAnalyticsManager::SendShopScreen();
}

void shopScreen::OnsuccessStoreFetchData(const std::string& reply) {
    const auto sections = Trevanto::openReply<std::vector<ShopData>>(reply);
    if (!sections)
        return OnFailStoreFetchData(reply);
    // The old tiles go only when a good catalogue is in hand, and before the first section is
    // filled, or the new tiles would be added to the old ones.
    clearSections();
    for (const ShopData& section : *sections)
        if (!section.items.empty())
            setSection(section);
    loading->setActive(false);
    emptyPanel->setActive(false);
    setContentShown(true);
}

void shopScreen::OnFailStoreFetchData(const std::string&) {
    Log::info("Fail ");
    // The tiles of an earlier reply are not destroyed here. They are only hidden, until the next
    // good reply replaces them.
    setContentShown(false);
    loading->setActive(false);
    emptyPanel->setActive(true);
}

void shopScreen::clearSections() {
    for (const Ref<Object>& section : {hotDeals, bonusDeals, freeRewards, specialOffers, items})
        section->setActive(false);
    for (const Ref<Object>& parent : {hotDealsContent, bonusDealsContent, freeRewardsContent,
                                      specialOffersContent, itemsContent1, itemsContent2}) {
        parent->destroyChildren();
        parent->setActive(false);
    }
}

void shopScreen::setSection(const ShopData& section) {
    const auto fill = [&](Object& whole, Ref<Object> prefab, Ref<Object> parent, Ease ease) {
        whole.setActive(true);
        popInLate(this, whole, ease);
        // The index starts at 0 in each section, and with it the turn of the colours.
        for (size_t i = 0; i < section.items.size(); ++i)
            addTile(prefab, parent, section.items[i], i);
    };
    // A category that is not listed here shows nothing. The "item" section has a method of its own
    // because its tiles are spread over two containers.
    if (section.category == "hot_deals")
        fill(*hotDeals, hotDealPrefab, hotDealsContent, Ease::OutBack);
    else if (section.category == "bonus_deals")
        fill(*bonusDeals, bonusDealPrefab, bonusDealsContent, Ease::OutBounce);
    else if (section.category == "free_rewards")
        fill(*freeRewards, freeRewardPrefab, freeRewardsContent, Ease::OutBack);
    else if (section.category == "special_offers")
        fill(*specialOffers, specialOfferPrefab, specialOffersContent, Ease::OutBack);
    else if (section.category == "item")
        SetItems(section.items);
}

void shopScreen::SetItems(const std::vector<ShopItem>& list) {
    items->setActive(true);
    popInLate(this, *items);
    for (size_t i = 0; i < list.size(); ++i) {
        // Only rewards that give something count: 100 coins and 0 keys make one reward, so the
        // tile goes to the first container. Offers with none, or with more than two, are left out.
        // The index passed on is the place in the whole list, so if offers 0 and 2 are the pairs,
        // their tiles get 0 and 2, not 0 and 1.
        const size_t rewardCount = list[i].rewards().size();
        if (rewardCount == 1)
            addTile(item1Prefab, itemsContent1, list[i], i);
        else if (rewardCount == 2)
            addTile(item2Prefab, itemsContent2, list[i], i);
    }
}

void shopScreen::setContentShown(bool isShown) {
    // Transparency hides the content without deactivating it, so pointer presses have to be turned
    // off separately.
    MainContent->alpha = isShown ? 1 : 0;
    MainContent->blocksPointer = isShown;
}

void shopScreen::WaitReset() {
    MainContent->object().getAbove<ScrollArea>()->scrollToStart();
}

void shopScreen::StoreGiftCardBU() {
    AudioManager::Instance()->ButtonClick();
    navigator().ShowPopup(PopupName::ClaimGiftCardPopup);
}
