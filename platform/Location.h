#pragma once

namespace platform {

/// The device's location service. A platform need not provide one.
class Location {
public:
    enum class Status { Stopped, Initializing, Running, Failed };

    struct Position {
        float latitude = 0;
        float longitude = 0;
    };

    virtual ~Location() = default;

    virtual bool isEnabledByUser() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual Status status() const = 0;
    virtual Position lastPosition() const = 0;
};

} // namespace platform
