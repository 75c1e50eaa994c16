#include "game/Scripts/Event/Profile/Transaction_Item.h"

#include "engine/content/Register.h"
#include "engine/core/Dates.h"
#include "engine/ui/Text.h"

COMPONENT(Transaction_Item, Component) {
    REQUIRED(id, coinTxt, moneyTxt, dateandTime);
}

void Transaction_Item::show(const TransactionData& transaction) {
    id->setText(transaction._id);
    moneyTxt->object().setActive(transaction.isMoney());
    moneyTxt->format("$ {}", transaction.amount);
    coinTxt->object().setActive(!transaction.isMoney());
    coinTxt->format("{}", transaction.amount);
    // As the server sent it, whatever the device's time zone.
    dateandTime->setText(engine::formatTime(transaction.payment_time, "yyyy/MM/dd hh:mm tt"));
}
