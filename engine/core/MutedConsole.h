#pragma once

namespace engine {

/// While this lives, the whole process's standard error goes nowhere. For the moment in which a
/// system library looks for a device, and prints every one that it did not find.
class MutedConsole {
public:
    MutedConsole();
    ~MutedConsole();
    MutedConsole(const MutedConsole&) = delete;
    MutedConsole& operator=(const MutedConsole&) = delete;

private:
    int console_;
};

} // namespace engine
