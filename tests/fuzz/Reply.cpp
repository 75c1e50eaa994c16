// Replies of the game server: the envelope as it comes, and payloads of every shape inside a
// sound envelope, read as some of the game's records.

#include "game/GlobalScript/Api/Reply.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/GlobalScript/Records/Replies.h"
#include "game/Scripts/Event/Contests/ContestRecords.h"
#include "game/Scripts/Shop/Daily/DailyRewardData.h"
#include "game/Scripts/Shop/Store/ShopData.h"
#include "tests/fuzz/FuzzInput.h"

using namespace engine;

namespace {

std::string envelopeAround(std::string_view payload) {
    Json envelope = Json::object();
    envelope.set("code", 200);
    envelope.set("status", "1");
    envelope.set("message", "Success");
    envelope.set("data", Trevanto::APIManager::EncryptAES(payload));
    return envelope.dump();
}

template <class... Records>
void readAs(std::string_view reply) {
    ((void)Trevanto::openReply<Records>(reply), ...);
}

} // namespace

FUZZ_TARGET(text) {
    static const bool quiet = (Log::setEnabled(false), true);
    (void)quiet;
    (void)Trevanto::openEnvelope(text);
    (void)Trevanto::openPayload(text);
    readAs<Trevanto::AutoLoginMainData, Trevanto::LoginDatas, std::vector<ActiveEventData>,
           DailyRewardData, ShopData, std::vector<EventResult>>(envelopeAround(text));
}
