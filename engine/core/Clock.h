#pragma once

#include <atomic>
#include <chrono>

namespace engine {

/// A point in time. In UTC unless a name says "local".
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// Where the time of day comes from. The game and the in-process server share one, so every
/// implementation is safe to read from any thread.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime utcNow() const = 0;
    /// How far the device's time zone is ahead of UTC.
    virtual std::chrono::seconds utcOffset() const = 0;

    DateTime localNow() const { return utcNow() + utcOffset(); }
};

class SystemClock final : public Clock {
public:
    DateTime utcNow() const override;
    std::chrono::seconds utcOffset() const override;
};

/// A clock that moves only when told to, in a time zone equal to UTC.
class VirtualClock final : public Clock {
public:
    /// A Monday morning, so that a few hours of play stay within one day and one week.
    static constexpr DateTime kDefaultStart =
        std::chrono::sys_days(std::chrono::year(2027) / 3 / 8) + std::chrono::hours(9);

    explicit VirtualClock(DateTime start = kDefaultStart) : start_(start) {}

    DateTime utcNow() const override;
    std::chrono::seconds utcOffset() const override { return {}; }

    void advance(std::chrono::duration<double> span) { elapsed_ += span.count(); }

private:
    DateTime start_;
    std::atomic<double> elapsed_ = 0;
};

} // namespace engine
