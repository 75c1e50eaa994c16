#include "engine/scene/Input.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollArea.h"
#include "server/Server.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Measure.h"
#include "tools/driver/Driver.h"

#include <optional>

using engine::Json, engine::PointerEvent, engine::Vec2;

namespace {

constexpr std::string_view kEmail = "bench@example.org";
constexpr int kTransactions = 100; ///< As many as the server lists.
constexpr int kStrokeFrames = 30;  ///< A drag lasts this long, and so does the coasting after it.
/// Where a stroke starts and ends, in screens from the lower left corner.
constexpr Vec2 kLow{0.5f, 0.21f}, kHigh{0.5f, 0.79f};
constexpr float kEnd = 0.01f; ///< Of the scrolled length: this near an end counts as there.

/// A new player, and a shop that has filled the list.
engine::Ref<engine::Object> openTransactions(Driver& driver) {
    driver.run(fmt::format("signin {}", kEmail));
    for (int line = 0; line < kTransactions; ++line)
        driver.server().grant(kEmail, {.coins = line + 1});
    for (const char* line : {"tap Profile", "wait 1", "tap Transactions", "wait 2"})
        driver.run(line);
    const auto list = engine::world().root().find("contentTransform");
    if (!list || engine::RecyclingList::on(*list).count() != kTransactions)
        throw engine::Error("the transactions did not arrive");
    return list;
}

/// A stroke's event at that step of it, or none while the list coasts.
std::optional<PointerEvent> strokeAt(int step, bool towardEnd) {
    using enum PointerEvent::Kind;
    if (step > kStrokeFrames)
        return std::nullopt;
    const auto kind = step == 0 ? Down : step < kStrokeFrames ? Move : Up;
    const float along = float(step) / kStrokeFrames;
    const Vec2 screen(engine::service<engine::Display>().size);
    return PointerEvent{kind, screen * glm::mix(kLow, kHigh, towardEnd ? along : 1 - along)};
}

/// Before each frame: a finger that drags a stroke, lets the list coast for as long, and turns
/// round at either end.
auto fingerOn(const engine::ScrollArea& list) {
    return [&list, towardEnd = true](int frame) mutable {
        const int step = frame % (2 * kStrokeFrames);
        const float fromEnd = list.position().y; // 1 at the start, 0 at the end
        if (step == 0)
            towardEnd = fromEnd > kEnd && (towardEnd || fromEnd >= 1 - kEnd);
        if (const auto event = strokeAt(step, towardEnd))
            engine::service<engine::Input>().push(*event);
    };
}

} // namespace

Json measureListPage(int seconds, const Options& options) {
    Driver driver(options);
    const auto list = openTransactions(driver);
    return Figures::gather(driver, seconds, fingerOn(*list->getAbove<engine::ScrollArea>()));
}
