/*
 * Keeps a contest record in the preferences and posts it again on request. The record is dropped
 * when the server's verdict is known or its text cannot be read; a lost or unclear answer leaves
 * it for the next call.
 */
#include "game/GlobalScript/StartUp/PendingContestResult.h"

#include "engine/storage/Storage.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/RunRecord.h"

using namespace Trevanto;
using engine::preferences;

namespace {

/// A newer run may have stored its own record meanwhile.
void forget(const std::string& record) {
    // Compares whole texts, so what was sent must be exactly what is stored.
    if (preferences().getString(Modules::EventDataKey) == record)
        storePendingContestResult("");
}

/// A record stored before records had ids gets one now, and keeps it however often it is sent.
GameComplete withId(std::string& text) {
    auto record = engine::fromJsonText<GameComplete>(text);
    if (record.recordId.empty()) {
        record.recordId = newRecordId();
        // text is the caller's variable and must match the stored copy, or forget would not
        // recognise the record once it is answered.
        text = engine::toJsonText(record);
        storePendingContestResult(text);
    }
    return record;
}

} // namespace

void storePendingContestResult(std::string_view record) {
    preferences().setString(Modules::EventDataKey, record);
    // Committed at once, since the app may be ended soon after it loses focus.
    preferences().commit();
}

void resendPendingContestResult() {
    std::string text = preferences().getString(Modules::EventDataKey);
    if (text.empty())
        return;
    try {
        const GameComplete record = withId(text);
        // Copies the text, for the answer can come after this function has returned.
        const auto onAnswer = [text](const std::string& reply) {
            if (verdictOf(reply) != Verdict::Unknown)
                forget(text);
        };
        api().GamplayComplete(record, {&api(), onAnswer},
                              api().logOnly("The stored contest result was not delivered"));
    } catch (const engine::Error& error) {
        Log::error("The stored contest result is dropped: {}", error.what());
        storePendingContestResult("");
    }
}
