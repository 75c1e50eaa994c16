#include "game/GlobalScript/StartUp/PendingContestResult.h"

#include "engine/storage/Storage.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/RunRecord.h"

using namespace Trevanto;
using engine::preferences;

namespace {

void store(const std::string& record) {
    preferences().setString(Modules::EventDataKey, record);
    preferences().commit();
}

/// A newer run may have stored its own record meanwhile.
void forget(const std::string& record) {
    if (preferences().getString(Modules::EventDataKey) == record)
        store("");
}

/// A record stored before records had ids gets one now, and keeps it however often it is sent.
GameComplete withId(std::string& text) {
    GameComplete record = engine::fromJsonText<GameComplete>(text);
    if (record.recordId.empty()) {
        record.recordId = newRecordId();
        text = engine::toJsonText(record);
        store(text);
    }
    return record;
}

} // namespace

void resendPendingContestResult() {
    std::string text = preferences().getString(Modules::EventDataKey);
    if (text.empty())
        return;
    try {
        const GameComplete record = withId(text);
        const auto onAnswer = [text](const std::string& reply) {
            if (verdictOf(reply) != Verdict::Unknown)
                forget(text);
        };
        api().GamplayComplete(record, {&api(), onAnswer},
                              api().logOnly("The stored contest result was not delivered"));
    } catch (const engine::Error& error) {
        Log::error("The stored contest result is dropped: {}", error.what());
        store("");
    }
}
