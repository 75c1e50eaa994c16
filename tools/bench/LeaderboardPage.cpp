#include "engine/render/Renderer.h"
#include "engine/scene/Input.h"
#include "engine/scene/Network.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspection.h"
#include "game/Scripts/Event/Leaderboards/LeaderboardDataContainer.h"
#include "game/Scripts/Event/Leaderboards/Leaderboard_Screen.h"
#include "game/UISystem/ViewController.h"
#include "server/Server.h"
#include "tools/bench/Figures.h"
#include "tools/bench/Measure.h"
#include "tools/bench/Samples.h"
#include "tools/driver/Driver.h"

using engine::Json, engine::PointerEvent, engine::Vec2;

namespace {

constexpr std::string_view kBoards = "/leaderboard/fetch";
constexpr double kLongestWait = 120; ///< For a board to arrive, in seconds of frames.
constexpr int kStrokes = 6;
constexpr int kStrokeFrames = 20;
constexpr Vec2 kLow{270, 200}, kHigh{270, 760}; ///< Where a stroke starts and ends, in pixels.

/// Each frame drawn, and timed whole.
class FrameTimes {
public:
    explicit FrameTimes(Driver& driver) : driver_(driver) {}

    void frame() {
        const double start = millisecondsOn(CLOCK_MONOTONIC);
        driver_.runFrames();
        engine::service<engine::Renderer>().drawUnseen();
        const double took = millisecondsOn(CLOCK_MONOTONIC) - start;
        samples_.add(took);
        worst_ = std::max(worst_, took);
    }

    double worst() const { return worst_; }
    double median() { return samples_.percentile(50); }

private:
    Driver& driver_;
    Samples samples_;
    double worst_ = 0;
};

void push(PointerEvent::Kind kind, Vec2 pixel) {
    engine::service<engine::Input>().push({kind, pixel});
}

/// A press on the control, in the frames that are timed.
void tap(FrameTimes& frames, std::string_view control) {
    const Vec2 pixel = engine::reachControl(control).pixel;
    push(PointerEvent::Kind::Down, pixel);
    frames.frame();
    push(PointerEvent::Kind::Up, pixel);
    frames.frame();
}

Leaderboard_Screen& board() {
    return *navigator().GetScreen<Leaderboard_Screen>(ScreenName::LeaderboardScreen);
}

/// The rows made, whether they show an entry or not.
int rowsMade() {
    int rows = 0;
    for (const engine::Object& row : board().cnt->children())
        rows += row.get<LeaderboardDataContainer>() ? 1 : 0;
    return rows;
}

/// Frames from a tab's press until its board shows, and a second more. Returns the milliseconds
/// until it shows.
double framesUntilShown(FrameTimes& frames) {
    const double start = millisecondsOn(CLOCK_MONOTONIC);
    for (int frame = 0; board().loadingCanvas->isEnabled(); ++frame) {
        if (frame > kLongestWait * engine::Time::kFramesPerSecond)
            throw engine::Error("the long leaderboard did not arrive");
        frames.frame();
    }
    const double arrived = millisecondsOn(CLOCK_MONOTONIC) - start;
    for (int frame = 0; frame < engine::Time::kFramesPerSecond; ++frame)
        frames.frame();
    return arrived;
}

/// Strokes up the list, each let to coast for as long.
void drag(FrameTimes& frames) {
    for (int stroke = 0; stroke < kStrokes; ++stroke) {
        for (int step = 0; step <= kStrokeFrames; ++step) {
            const auto kind = step == 0              ? PointerEvent::Kind::Down
                              : step < kStrokeFrames ? PointerEvent::Kind::Move
                                                     : PointerEvent::Kind::Up;
            push(kind, glm::mix(kLow, kHigh, float(step) / kStrokeFrames));
            frames.frame();
        }
        for (int frame = 0; frame < kStrokeFrames; ++frame)
            frames.frame();
    }
}

} // namespace

Json measureLeaderboardPage(const Options& options) {
    Driver driver(options);
    driver.run("signin bench@example.org");
    driver.server().setFault(kBoards, server::Fault::LongLists);
    // As on a phone, the server's work is not the game's: replies come when they come.
    engine::network().setLockstep(false);

    // As on a phone, the hub has been drawn before: its first drawing is not the page's.
    FrameTimes hub(driver);
    for (int frame = 0; frame < engine::Time::kFramesPerSecond; ++frame)
        hub.frame();
    // The page's first second is the same for a list of any length, and the board takes longer.
    FrameTimes showing(driver), opening(driver), dragging(driver), switching(driver);
    tap(showing, "leaderboard");
    for (int frame = 0; frame < engine::Time::kFramesPerSecond; ++frame)
        showing.frame();
    if (!board().loadingCanvas->isEnabled())
        throw engine::Error("the board came within the page's first second");
    const double arrival = framesUntilShown(opening);
    drag(dragging);
    tap(switching, "MonthlyTab");
    framesUntilShown(switching);
    return Json::object({{"frameMedianMs", dragging.median()},
                         {"showWorstMs", showing.worst()},
                         {"openWorstMs", opening.worst()},
                         {"dragWorstMs", dragging.worst()},
                         {"tabWorstMs", switching.worst()},
                         {"arrivalMs", arrival},
                         {"rowsMade", rowsMade()}});
}
