// The wall clock: calendar time as the device tells it, which may jump. Frame time is the World's business.
// The game runs on a SystemClock; playtests and tests on a SimulatedClock that moves only when told to.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

using Duration = std::chrono::milliseconds;
// A reading of the calendar. It carries no zone: Clock::LocalNow gives the numbers that the player's clock shows.
using DateTime = std::chrono::sys_time<Duration>;

Duration FromSeconds(double seconds);
double ToSeconds(Duration duration);

// "2026-03-01T09:30:00.250Z"
std::string ToIso(DateTime time);
// Takes a date with an optional time, fraction and zone ("Z", "+02:00"); a zone's offset is taken off.
std::optional<DateTime> ParseIso(std::string_view text);

class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;
    // Local time minus UTC.
    virtual Duration ZoneOffset() const = 0;

    DateTime LocalNow() const { return UtcNow() + ZoneOffset(); }
};

class SystemClock : public Clock {
public:
    DateTime UtcNow() const override;
    Duration ZoneOffset() const override;
};

class SimulatedClock : public Clock {
public:
    static constexpr DateTime kDefaultStart =
        std::chrono::sys_days{std::chrono::year{2026} / 3 / 2} + std::chrono::hours{10};

    explicit SimulatedClock(DateTime utc = kDefaultStart, Duration zoneOffset = {})
        : _start(utc), _zoneOffset(zoneOffset) {}

    DateTime UtcNow() const override { return _start + FromSeconds(_elapsedSeconds); }
    Duration ZoneOffset() const override { return _zoneOffset; }

    void Advance(double seconds) { _elapsedSeconds += seconds; }

private:
    DateTime _start;
    Duration _zoneOffset;
    double _elapsedSeconds = 0;
};

} // namespace Platform
