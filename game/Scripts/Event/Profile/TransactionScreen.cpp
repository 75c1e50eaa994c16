#include "game/Scripts/Event/Profile/TransactionScreen.h"

#include "engine/content/Register.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Text.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Failure.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/Event/Profile/Transaction_Item.h"
#include "game/Scripts/Event/Settings/SignOut.h"
#include "game/Scripts/Generals/Player.h"
#include "game/Scripts/Shop/Rewards/WalletTexts.h"
#include "game/UISystem/AudioManager.h"
#include "game/UISystem/Utilities/Rows.h"

using namespace Trevanto;

COMPONENT(TransactionScreen, UISystem::Screen) {
    REQUIRED(transactionPrefeb, contentTransform, noRecordDataTXT, waiting, Coin_Txt, Keys_Txt,
             Shield_Txt);
    HANDLERS(Back_BtnClick);
}

void TransactionScreen::onCreate() {
    Screen::onCreate();
    onSignedOut.listen(this, [this] {
        clearRows(*contentTransform);
        transactions_.clear();
    });
}

void TransactionScreen::Show() {
    showWallet(Coin_Txt, Keys_Txt, Shield_Txt);
    noRecordDataTXT->setActive(false);
    waiting->setActive(transactions_.empty());
    Screen::Show();
    contentTransform->getAbove<ScrollArea>()->scrollToStart();
    api().History({Modules::userID}, {this, &TransactionScreen::Onsuccess},
                  {this, &TransactionScreen::Onfali});
}

void TransactionScreen::Back_BtnClick() {
    navigator().ChangeScreen(ScreenName::MyprofileScreen);
    AudioManager::Instance()->ButtonClick();
}

void TransactionScreen::Onsuccess(const std::string& reply) {
    openReplyAside<std::vector<TransactionData>>(reply,
                                                 {this, &TransactionScreen::showTransactions});
}

void TransactionScreen::showTransactions(std::optional<std::vector<TransactionData>>& transactions,
                                         const std::string& reply) {
    if (!transactions)
        return Onfali(reply);
    Log::info("Trancation success");
    std::erase_if(*transactions, [](const auto& each) { return !each.isListed(); });
    waiting->setActive(false);
    noRecordDataTXT->setActive(transactions->empty());
    clearRows(*contentTransform);
    std::swap(transactions_, *transactions); // The old go with the reply, aside.
    showRows<Transaction_Item>(
        *contentTransform, transactionPrefeb, transactions_.size(),
        [this](Transaction_Item& row, size_t index) { row.show(transactions_[index]); });
}

void TransactionScreen::Onfali(const std::string& reply) {
    Log::info("fails");
    waiting->setActive(false);
    showFailure(reply);
}
