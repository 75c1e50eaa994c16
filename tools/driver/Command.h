#pragma once

#include "engine/content/Values.h"
#include "tools/driver/Driver.h"

#include <map>

/// The words that follow a command. Each call takes the next, and throws when it is missing.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest_(text) {}

    bool isEmpty() const;
    std::string_view word();
    /// All that is left, blanks included.
    std::string_view rest();
    bool onOrOff();

    template <class T>
    T take() {
        T value{};
        engine::parseValue(value, word());
        return value;
    }
    template <class T>
    T take(T fallback) {
        return isEmpty() ? fallback : take<T>();
    }

private:
    std::string_view rest_;
};

struct Call {
    Driver& driver;
    Arguments& arguments;
    engine::Json& answer;
};

// Each of the three below registers itself: define one at namespace scope in commands/.

/// A command of the driver. It fails by throwing.
struct Command {
    using Action = void (*)(Call);

    Command(std::string_view name, Action action);
    static Action named(std::string_view name);
};

/// A member of what "state" answers and "until" waits for.
struct StateMember {
    using Read = engine::Json (*)();

    StateMember(std::string_view name, Read read) { all().emplace(name, read); }
    static std::map<std::string_view, Read>& all();
};

/// Something that a command needs done before the first frame.
struct Setup {
    using Action = void (*)(Driver&);

    explicit Setup(Action action) { all().push_back(action); }
    static std::vector<Action>& all();
};
