#pragma once

#include "game/Prelude.h"

struct TransactionData {
    std::string _id, remarks, currency;
    double amount = 0;
    DateTime payment_time;

    bool isMoney() const { return currency == "money"; }
    bool isListed() const { return isMoney() || remarks == "coins"; }
};
RECORD(TransactionData, _id, remarks, currency, amount, payment_time)

/// One row of the transactions.
class Transaction_Item final : public Component {
public:
    Ref<Text> id, coinTxt, moneyTxt, dateandTime;

    void show(const TransactionData& transaction);
};
