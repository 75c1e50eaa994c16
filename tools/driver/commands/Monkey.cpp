/*
 * Presses, swipes and drags at random to bring out errors, or to find the way back to the hub.
 * Each action is written as a driver command, remembered and then run, so an error can quote the
 * last few as text that can be run again. The draws come from a seed, but what a press hits also
 * depends on the controls there at that moment.
 */
#include "engine/core/Strings.h"
#include "engine/scene/Input.h"
#include "engine/ui/Inspection.h"
#include "game/UISystem/ViewController.h"
#include "tools/driver/Command.h"

using namespace engine;

namespace {

/// Plays at random, with a source of its own so that the game's draws stay the game's.
class Monkey {
public:
    Monkey(Driver& driver, int seed, bool upsetsTheDevice)
        : driver_(driver), random_(std::uint64_t(seed)), upsetsTheDevice_(upsetsTheDevice) {}

    /// Throws when the engine catches an error.
    void act() {
        // The count is a running total, so only a rise during this action and its pause matters.
        const int errorsBefore = caughtErrorCount();
        if (recent_.size() == kActionsToRecall)
            recent_.erase(recent_.begin());
        // Remembered before it runs, so that the list already ends with this action if it fails.
        driver_.run(recent_.emplace_back(choose()));
        driver_.runFrames(random_.range(0, kLongestPause));
        if (caughtErrorCount() > errorsBefore)
            throw Error("an error was caught after: {}", recentActions());
    }

    std::string recentActions() const { return join(recent_, "; "); }

private:
    static constexpr int kLongestPause = 30;
    static constexpr size_t kActionsToRecall = 8;

    std::string choose() {
        constexpr const char* kDirections[] = {"left", "right", "up", "down"};
        // Of 100 draws, 60 press a control, 8 swipe, 5 press anywhere, 6 drag, 5 go back, 2
        // double-tap, 6 wait and 8 upset the device. With no controls the first 60 become swipes,
        // and a calm monkey waits in place of the last 8.
        const int draw = random_.range(0, 100);
        const std::vector<ControlReport> controls = pressableControls();
        if (draw < 60 && !controls.empty()) {
            const ControlReport& control = controls[size_t(random_.range(0, int(controls.size())))];
            // "press" takes only the two numbers; the name is there for whoever reads the recent
            // actions.
            return fmt::format("press {} {} {}", control.pixel.x, control.pixel.y, control.name);
        }
        if (draw < 68)
            return fmt::format("swipe {}", kDirections[random_.range(0, 4)]);
        if (draw < 73)
            return "press " + anywhere();
        if (draw < 79)
            return fmt::format("drag {} {}", anywhere(), anywhere());
        if (draw < 86)
            return draw < 84 ? "back" : "doubletap";
        return draw < 92 || !upsetsTheDevice_ ? "wait 3" : upset();
    }

    /// What happens to a phone. Each trouble mostly ends at the next draw of its kind.
    std::string upset() {
        // "off" comes up one time in five, so focus and network are mostly on.
        const char* state = random_.range(0, 5) == 0 ? "off" : "on";
        switch (random_.range(0, 8)) {
        case 0:
            return "skip 7";
        case 1:
            return "type Zoë 7";
        case 2:
        case 3:
            return fmt::format("focus {}", state);
        case 4:
            return random_.range(0, 5) == 0 ? "hold on" : "hold off";
        case 5:
            return "hold off";
        default:
            return fmt::format("online {}", state);
        }
    }

    std::string anywhere() {
        const Vec2 size = service<Display>().size;
        // Drawn in its own statement so that x surely comes before y in the sequence of draws.
        const int x = random_.range(0, int(size.x));
        return fmt::format("{} {}", x, random_.range(0, int(size.y)));
    }

    Driver& driver_;
    RandomSource random_;
    bool upsetsTheDevice_;
    std::vector<std::string> recent_;
};

// The screen's name is not enough: "Heroes" must also be pressable.
bool isOnAClearHub() {
    return world().sceneName() == kShellScene &&
           navigator().currentScreenName == ScreenName::HomeScreenScreen &&
           std::ranges::count(pressableControls(), "Heroes", &ControlReport::name) > 0;
}

const Command monkeyCommand("monkey", [](Call call) {
    const int count = call.arguments.take<int>();
    Monkey monkey(call.driver, call.arguments.take(1), true);
    for (int done = 0; done < count; ++done)
        monkey.act();
});

// Wandering finds the hub from anywhere, unless something blocks the way.
const Command wanderHomeCommand("wanderhome", [](Call call) {
    constexpr int kMostActions = 5000;
    // Undoes what an earlier monkey may have left behind. The one below is told not to upset the
    // device again.
    for (const char* calm : {"focus on", "online on", "hold off"})
        call.driver.run(calm);
    Monkey monkey(call.driver, 1, false);
    for (int done = 0; !isOnAClearHub(); ++done) {
        if (done == kMostActions)
            throw Error("there is no way back to the hub; last tried: {}", monkey.recentActions());
        monkey.act();
    }
});

} // namespace
