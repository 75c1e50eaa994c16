#include "game/GlobalScript/StartUp/PendingRuns.h"

#include "engine/core/JsonRecord.h"
#include "engine/storage/Storage.h"
#include "game/GlobalScript/Api/APIManager.h"
#include "game/Scripts/Generals/Contest.h"
#include "game/Scripts/Generals/RunRecord.h"

#include <memory>

using namespace Trevanto;
using engine::preferences;

namespace PendingRuns {
namespace {

using Records = std::vector<GameComplete>;

/// An earlier version kept one contest's record alone, and before that without an id.
Records readKept() {
    const std::string text = preferences().getString(Modules::EventDataKey);
    if (text.empty())
        return {};
    try {
        const engine::Json json = engine::Json::parse(text);
        Records records = json.isArray() ? engine::fromJson<Records>(json)
                                         : Records{engine::fromJson<GameComplete>(json)};
        for (GameComplete& record : records)
            if (record.recordId.empty())
                record.recordId = newRecordId();
        return records;
    } catch (const engine::Error& error) {
        Log::error("The kept run records are dropped: {}", error.what());
        return {};
    }
}

void write(const Records& records) {
    preferences().setString(Modules::EventDataKey,
                            records.empty() ? "" : engine::toJsonText(records));
    preferences().commit();
}

void forget(const std::string& recordId) {
    Records records = readKept();
    if (std::erase_if(records, [&](const auto& each) { return each.recordId == recordId; }) > 0)
        write(records);
}

void send(const GameComplete& record, const std::function<void(Verdict)>& then) {
    const auto settle = [id = record.recordId, then](Verdict verdict) {
        if (verdict != Verdict::Unknown)
            forget(id);
        if (then)
            then(verdict);
    };
    api().GamplayComplete(
        record, {&api(), [settle](const std::string& reply) { settle(verdictOf(reply)); }},
        {&api(), [settle](const std::string&) { settle(Verdict::Unknown); }});
}

/// One after another, so that a doubling meets the run that it doubles. One whose outcome is not
/// known holds back those after it until the next start.
void sendFrom(const std::shared_ptr<const Records>& records, size_t next) {
    if (next < records->size())
        send((*records)[next], [records, next](Verdict verdict) {
            if (verdict != Verdict::Unknown)
                sendFrom(records, next + 1);
        });
}

} // namespace

void keep(const GameComplete& record) {
    Records records = readKept();
    const auto same = std::ranges::find(records, record.recordId, &GameComplete::recordId);
    if (same == records.end())
        records.push_back(record);
    else
        *same = record;
    write(records);
}

void post(const GameComplete& record, const std::function<void(Verdict)>& then) {
    keep(record);
    send(record, then);
}

void resend() {
    const auto records = std::make_shared<const Records>(readKept());
    write(*records); // Records that had no id now keep the one that they are sent with.
    sendFrom(records, 0);
}

} // namespace PendingRuns
