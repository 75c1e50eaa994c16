/*
 * Runs the game frame by frame on behalf of text commands. The constructor picks the clock,
 * virtual unless a server is named, then runs the Setup actions and one frame. run() looks a
 * command up and hands it this driver, its arguments and the answer to fill, while the timed runs
 * go through runFrames().
 */
#include "tools/driver/Driver.h"

#include "engine/core/Strings.h"
#include "engine/scene/Network.h"
#include "engine/scene/Time.h"
#include "tools/driver/Command.h"
#include "tools/driver/autoplay/Autopilot.h"

using namespace engine;

namespace {

Options seeded(Options options) {
    options.seed = options.seed.value_or(1);
    return options;
}

} // namespace

Driver::Driver(const Options& options)
    : isInRealTime_(!options.server.empty()),
      application_(seeded(options),
                   isInRealTime_ ? static_cast<const Clock&>(systemClock_) : virtualClock_),
      pilot_(std::make_unique<Autopilot>()) {
    network().setLockstep(!isInRealTime_);
    for (const Setup::Action prepare : Setup::all())
        prepare(*this);
    runFrames();
}

Driver::~Driver() = default;

Json Driver::run(std::string_view line) {
    Arguments arguments(line);
    const std::string_view name = arguments.word();
    const Command::Action action = Command::named(name);
    if (!action)
        throw Error("there is no command \"{}\"", name);
    Json answer = Json::object({{"ok", true}});
    action({*this, arguments, answer});
    return answer;
}

void Driver::runFrames(int count) {
    for (int i = 0; i < count; ++i) {
        // Moves before the frame, so that the frame sees its own time. In real time the
        // application reads the system clock instead, and the pacer gives the length.
        virtualClock_.advance(std::chrono::duration<double>(frameSeconds_));
        world().runFrame(isInRealTime_ ? pacer_.awaitFrame() : frameSeconds_);
    }
}

void Driver::runSeconds(double seconds) {
    runUntil([] { return false; }, seconds);
}

bool Driver::runUntil(const std::function<bool()>& condition, double seconds) {
    const double end = Time::realNow() + seconds - Time::kTolerance;
    // The condition is tested before the deadline, so it also gets a look after the last frame,
    // and one look when `seconds` is 0.
    while (!condition()) {
        if (Time::realNow() >= end)
            return false;
        runFrames();
    }
    return true;
}

Json Driver::state() const {
    Json state = Json::object();
    for (const auto& [name, read] : StateMember::all())
        state.set(name, read());
    return state;
}

void Driver::skip(std::chrono::duration<double> span) {
    if (isInRealTime_)
        throw Error("another server's clock cannot be moved");
    virtualClock_.advance(span);
}

server::Server& Driver::server() const {
    if (!application_.localServer())
        throw Error("the server is not in this process");
    return *application_.localServer();
}
