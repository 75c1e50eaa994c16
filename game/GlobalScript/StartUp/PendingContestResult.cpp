#include "game/GlobalScript/StartUp/PendingContestResult.h"

#include "engine/storage/Storage.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Api/Reply.h"
#include "game/Scripts/Generals/Contest.h"

using namespace Trevanto;
using engine::preferences;

namespace {

/// A newer run may have stored its own record meanwhile.
void forget(const std::string& record) {
    if (preferences().getString(Modules::EventDataKey) != record)
        return;
    preferences().setString(Modules::EventDataKey, "");
    preferences().commit();
}

} // namespace

void resendPendingContestResult() {
    const std::string record = preferences().getString(Modules::EventDataKey);
    if (record.empty())
        return;
    const auto onAnswer = [record](const std::string& reply) {
        if (isAccepted(reply))
            forget(record);
    };
    try {
        api().GamplayComplete(engine::fromJsonText<GameComplete>(record), {&api(), onAnswer},
                              api().logOnly("The stored contest result was not delivered"));
    } catch (const engine::Error& error) {
        Log::error("The stored contest result is dropped: {}", error.what());
        forget(record);
    }
}
