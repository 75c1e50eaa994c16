#include "engine/scene/Input.h"
#include "engine/ui/Inspection.h"
#include "tools/driver/Command.h"
#include "tools/driver/Pointer.h"

using namespace engine;

namespace {

/// Plays at random, with a source of its own so that the game's draws stay the game's.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    /// Returns what it did, as a command.
    std::string act() {
        const std::string command = choose();
        driver_.run(command);
        driver_.runFrames(random_.range(0, kLongestPause));
        return command;
    }

private:
    static constexpr int kLongestPause = 30;

    std::string choose() {
        constexpr const char* kDirections[] = {"left", "right", "up", "down"};
        const int draw = random_.range(0, 100);
        const std::vector<ControlReport> controls = pressableControls();
        if (draw < 60 && !controls.empty()) {
            const ControlReport& control = controls[size_t(random_.range(0, int(controls.size())))];
            return fmt::format("press {} {} {}", control.pixel.x, control.pixel.y, control.name);
        }
        if (draw < 68)
            return fmt::format("swipe {}", kDirections[random_.range(0, 4)]);
        if (draw < 73)
            return "press " + anywhere();
        if (draw < 79)
            return fmt::format("drag {} {}", anywhere(), anywhere());
        return draw < 84 ? "back" : draw < 86 ? "doubletap" : draw < 92 ? "wait 3" : upset();
    }

    /// What happens to a phone. Each trouble mostly ends at the next draw of its kind.
    std::string upset() {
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
        const int x = random_.range(0, int(size.x));
        return fmt::format("{} {}", x, random_.range(0, int(size.y)));
    }

    Driver& driver_;
    RandomSource random_;
};

const Command monkeyCommand("monkey", [](Call call) {
    constexpr size_t kActionsToRecall = 8;
    const int count = call.arguments.take<int>();
    Monkey monkey(call.driver, std::uint64_t(call.arguments.take(1)));
    const int errorsBefore = caughtErrorCount();
    std::vector<std::string> recent;
    for (int done = 0; done < count; ++done) {
        if (recent.size() == kActionsToRecall)
            recent.erase(recent.begin());
        recent.push_back(monkey.act());
        if (caughtErrorCount() > errorsBefore)
            throw Error("an error was caught at action {}, after: {}", done,
                        fmt::join(recent, "; "));
    }
    for (const char* calm : {"focus on", "online on", "hold off"})
        call.driver.run(calm);
});

} // namespace
