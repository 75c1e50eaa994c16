#pragma once

#include "game/Scripts/Event/Profile/Transaction_Item.h"
#include "game/UISystem/Screen.h"

/// The player's payments and coin movements, fetched at every show.
class TransactionScreen final : public UISystem::Screen {
public:
    Ref<Object> transactionPrefeb, contentTransform, noRecordDataTXT;
    Ref<Object> waiting; ///< Shows until the first rows have come.
    Ref<Text> Coin_Txt, Keys_Txt, Shield_Txt;

    void onCreate() override;
    void Show() override;
    void Back_BtnClick();

private:
    void Onsuccess(const std::string& reply);
    void showTransactions(std::optional<std::vector<TransactionData>>& transactions,
                          const std::string& reply);
    void Onfali(const std::string& reply);

    std::vector<TransactionData> transactions_;
};
