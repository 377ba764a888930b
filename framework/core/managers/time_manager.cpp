/*
 * Measures how far the device's clock is from a time service and adds that offset to local time.
 * InitializeTimeOffset sends the request, waits for it and passes the answer to Measure, which
 * writes the shared State; GetServerTime and IsOffsetInitialized only read it. Before a
 * measurement the offset is zero.
 */
#include "framework/core/managers/time_manager.h"

#include "engine/content/records.h"
#include "framework/core/settings/app_settings.h"
#include "platform/http.h"
#include "platform/log.h"

namespace VornikStudio::TimeManager {
namespace {

namespace Log = Platform::Log;
using Platform::Clock;

constexpr std::string_view kTimePath = "/api/timezone/Etc/UTC";

struct State {
    Platform::Duration timeOffset{}; // The service's time minus the device's.
    bool isOffsetInitialized = false;
};

struct TimeResponse {
    std::string datetime;

    void Describe(Fields& fields) { fields("datetime", datetime); }
};

std::optional<Platform::DateTime> ReadUtc(std::string_view body) {
    TimeResponse response;
    try {
        FromJsonText(body, response, "the time service");
    } catch (const ContentError&) {
        return std::nullopt;
    }
    return Platform::ParseIso(response.datetime);
}

// "-01:00:00.000"
std::string ToText(Platform::Duration offset) {
    // hh_mm_ss keeps the sign apart from the parts, so it is written once in front. Hours do not
    // wrap at 24: a device two days ahead gives "-48:00:00.000".
    const std::chrono::hh_mm_ss parts(offset);
    return fmt::format("{}{:02}:{:02}:{:02}.{:03}", parts.is_negative() ? "-" : "", parts.hours().count(),
                       parts.minutes().count(), parts.seconds().count(), parts.subseconds().count());
}

void Measure(const Platform::HttpCall& answer) {
    if (!answer.Succeeded()) {
        Log::Warning("Time service: {}", answer.status ? fmt::format("status {}", answer.status) : answer.error);
        // A failed call still counts as initialized, with the offset back at zero, so whoever
        // waits for the flag can go on with the device's time.
        Shared<State>() = {.isOffsetInitialized = true};
    } else if (const std::optional<Platform::DateTime> utc = ReadUtc(answer.body)) {
        // If the service says 12:00 UTC and the device 13:00 UTC, the offset is minus one hour.
        Shared<State>() = {.timeOffset = *utc - Service<Clock>().UtcNow(), .isOffsetInitialized = true};
        Log::Info("Time offset: {}", ToText(Shared<State>().timeOffset));
    } else {
        Log::Warning("Time service: the answer has no readable \"datetime\"");
    }
}

} // namespace

Routine InitializeTimeOffset() {
    std::string host = AppSettings::Current().timeServiceHost;
    // The path begins with a slash, so those at the end of the host are dropped to avoid doubling
    // it.
    while (host.ends_with('/'))
        host.pop_back();
    if (host.empty()) {
        Shared<State>().isOffsetInitialized = true;
        co_return;
    }
    const auto call = Service<Platform::Http>().Send({.url = host + std::string(kTimePath)});
    co_await Until([call] { return call->isDone; });
    Measure(*call);
}

bool IsOffsetInitialized() {
    return Shared<State>().isOffsetInitialized;
}

Platform::DateTime GetServerTime() {
    // The offset compares two UTC times, so it holds in any time zone: a local 15:00 with an
    // offset of minus one hour gives 14:00.
    return Service<Clock>().LocalNow() + Shared<State>().timeOffset;
}

} // namespace VornikStudio::TimeManager
