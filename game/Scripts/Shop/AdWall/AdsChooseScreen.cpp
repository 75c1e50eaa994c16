/*
 * Shows the wall of ad offers and settles their claims. Each visit fetches the offers, and a
 * readable reply replaces all cards, sorted into groups by their number of rewards, with mystery
 * boxes apart. Cards from the last visit stay up until then. Claims from cards and from the box
 * share one path, claim, which opens a reward panel at once and reveals the rewards only when the
 * server accepts. Every card claimed this way also counts towards the mystery box.
 */
#include "game/Scripts/Shop/AdWall/AdsChooseScreen.h"

#include "engine/content/Register.h"
#include "engine/core/Dates.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/GlobalScript/ClaimSettling.h"
#include "game/Scripts/AdsManager/Ads/AdManager.h"
#include "game/Scripts/AdsManager/Ads/AdReports.h"
#include "game/Scripts/AdsManager/Analytics/AppflyerAnalyticsManager.h"
#include "game/Scripts/Event/Settings/SignOut.h"
#include "game/Scripts/Shop/AdWall/OfferCard.h"
#include "game/Scripts/Shop/AdWall/WonderBox.h"
#include "game/Scripts/Shop/Rewards/ClaimPanel.h"
#include "game/Scripts/Shop/Rewards/WalletTexts.h"
#include "game/UISystem/Utilities/Countdown.h"
#include "game/UISystem/Utilities/Rows.h"

using namespace Trevanto;

COMPONENT(AdsChooseScreen, UISystem::Screen) {
    REQUIRED(Coin_Txt, Keys_Txt, Shield_Txt, scroll, loading, emptyPanel, cardTemplates, groups,
             groupSpawns, wonderBoxTemplate, MystryBoxSpwan, claimRewardPanel, mystryPanel);
}

void AdsChooseScreen::onCreate() {
    Instance = this;
    Screen::onCreate();
    // The cards outlast a visit, and their countdowns would fetch with nobody signed in.
    onSignedOut.listen(this, &AdsChooseScreen::clearCards);
}

void AdsChooseScreen::Show() {
    Screen::Show();
    showWallet(Coin_Txt, Keys_Txt, Shield_Txt);
    scroll->scrollToStart();
    // The loading sign shows only on an empty wall, as old cards remain usable to look at during
    // the fetch.
    loading->setActive(cards_.empty() && !mystryBox);
    emptyPanel->setActive(false);
    fetch();
    AppflyerAnalyticsManager::SendAdScreen();
}

void AdsChooseScreen::fetch() {
    api().GetAdvertisement({}, {this, &AdsChooseScreen::OnSuccessGetAddata},
                           {this, &AdsChooseScreen::OnFailGetAddata});
}

void AdsChooseScreen::OnSuccessGetAddata(const std::string& reply) {
    const auto offers = openReply<std::vector<AdsDataData>>(reply);
    if (!offers)
        return OnFailGetAddata(reply);
    // Clearing waits until the reply has been read, so that a bad one does not empty the wall.
    clearCards();
    for (size_t i = 0; i < offers->size(); ++i) {
        if ((*offers)[i].is_mystery)
            addWonderBox((*offers)[i]);
        else
            addOffer((*offers)[i], i);
    }
    endLoading();
}

// The cards of the last visit stay.
void AdsChooseScreen::OnFailGetAddata(const std::string&) {
    Log::info("advertisement failed data is ");
    endLoading();
}

void AdsChooseScreen::endLoading() {
    loading->setActive(false);
    // After a failure this may still find the old cards, and then the empty panel stays hidden.
    emptyPanel->setActive(cards_.empty() && !mystryBox);
}

void AdsChooseScreen::clearCards() {
    cards_.clear();
    mystryBox = {};
    MystryBoxSpwan->destroyChildren();
    for (const Ref<Object>& spawn : groupSpawns)
        spawn->destroyChildren();
    // Groups start hidden, and addOffer shows one when it gets a card.
    for (const Ref<Object>& group : groups)
        group->setActive(false);
}

void AdsChooseScreen::addOffer(const AdsDataData& offer, size_t index) {
    // The number of rewards picks the group, the spawn and the template: an offer with 2 uses
    // index 1 of each. An offer with none, or with more than there are groups, is left out.
    if (offer.totalCountOfReward < 1 || offer.totalCountOfReward > std::ssize(groups))
        return;
    if (std::ssize(offer.rewards()) < offer.totalCountOfReward)
        return Log::info("all reward quantity is 0");
    const auto kind = size_t(offer.totalCountOfReward - 1);
    // Counts the cards already in this group, so the third card of a group gets position 2,
    // whatever its place in the reply.
    const auto position = std::ranges::count_if(
        cards_, [&](const auto& card) { return card->object().isInside(*groups[kind]); });
    groups[kind]->setActive(true);
    auto& card = addRow<OfferCard>(cardTemplates.at(kind), groupSpawns.at(kind));
    // The name carries the offer's place in the whole reply, counting mystery boxes and skipped
    // offers too.
    card.object().name = fmt::format("MaxAdsShow_{}", index);
    card.show(offer, size_t(position));
    cards_.emplace_back(&card);
}

void AdsChooseScreen::addWonderBox(const AdsDataData& box) {
    mystryBox = &addRow<WonderBox>(wonderBoxTemplate, MystryBoxSpwan);
    mystryBox->show(box);
}

void AdsChooseScreen::TimerAvailble(Countdown& countdown, const AdsDataData& offer) {
    using namespace std::chrono_literals;
    const auto end = engine::parseIsoTime(offer.end_date);
    if (!end)
        return Log::warning("Invalid date format");
    // The id is copied because the callback runs after this call, when the reference to the offer
    // may no longer hold. An offer that runs out is marked unclaimed before the wall is fetched
    // again.
    const auto renewFor = [this, offerId = offer._id](DateTime moment) {
        return Callback<>(this, [=, this] {
            AdReports::setOfferClaimed(offerId, false);
            refetch_.onceFor(moment);
        });
    };
    // The second callback passes a moment one second before the end to refetch_, the first the end
    // itself.
    countdown.run(*end, renewFor(*end), renewFor(*end - 1s));
}

void AdsChooseScreen::ShowPanel(const std::string& offerId,
                                const std::vector<ShownReward>& rewards) {
    const auto reveal = [=, this] {
        claimRewardPanel->reveal(rewards);
        // The card is looked up by its id, since a fetch may have replaced the cards while the
        // claim was under way.
        for (const Ref<OfferCard>& card : cards_)
            if (card->id() == offerId)
                card->setClaimed(true);
        ManageMystryBox();
    };
    claim(offerId, *claimRewardPanel, {this, reveal});
}

void AdsChooseScreen::ManageMystryBox() {
    // The wall may have no mystery box.
    if (mystryBox)
        mystryBox->countAd();
}

void AdsChooseScreen::openWonderBox(const std::string& boxId,
                                    const std::vector<ShownReward>& rewards) {
    // The rewards are copied, as the answer comes after this call has returned.
    const auto reveal = [this, rewards] {
        mystryPanel->reveal(rewards);
        if (mystryBox)
            mystryBox->markClaimed();
    };
    claim(boxId, *mystryPanel, {this, reveal});
}

void AdsChooseScreen::claim(const std::string& offerId, ClaimPanel& panel,
                            const Callback<>& onAccepted) {
    // The wall that the server sends next shows what was claimed.
    const auto onAnswered = [this, &panel, onAccepted](const std::string& reply) {
        // On a refusal the panel closes without a reveal, settleClaim deals with the reply, and a
        // new fetch brings the wall back in line with the server.
        if (isAccepted(reply))
            return onAccepted();
        panel.close();
        settleClaim(reply);
        fetch();
    };
    // The panel opens and the offer's id is set before the claim goes out, so both are in place
    // when the answer arrives.
    panel.open();
    AdManager::adReward_id = offerId;
    AdReports::claimAdsReward(
        {this, [this](const auto&) { showWallet(Coin_Txt, Keys_Txt, Shield_Txt); }},
        {&panel, onAnswered});
}
