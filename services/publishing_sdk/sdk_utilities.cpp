/*
 * Times play sessions and samples the frame rate and memory for diagnostic events. Pause and focus
 * changes drive StartSession and EndSession, which share one started flag and two timestamps that
 * GetDuration reads. LogData is fed frame by frame: it fills a ring of frame rates and, about once
 * per second of game time, turns it into an average and adds to two parallel logs.
 * DiagnosticParams reports the latest figures, while Flush empties the logs.
 */
#include "services/publishing_sdk/sdk_utilities.h"

#include "engine/scene/world.h"
#include "services/publishing_sdk/utils.h"
#include "services/publishing_sdk/zephrin_callbacks.h"
#include "services/publishing_sdk/zephrin_logger.h"

#include <fmt/format.h>

#include <cmath>

namespace ZephrinSDK::Core {

namespace {
constexpr std::string_view kSession = "Session";
constexpr std::string_view kDiagnostic = "Diagnostic";
} // namespace

// Sessions

bool SessionUtils::CheckEnabled() const {
    if (!IsEnabled)
        ZephrinLogger::LogWarning("is not enabled!", kSession);
    return IsEnabled;
}

// The id is the clock in milliseconds at the first call; the optional keeps "not chosen yet" apart
// from any real number. It does not look at IsEnabled, so an id is available with sessions
// switched off.
std::int64_t SessionUtils::SessionId() {
    if (!_sessionId)
        _sessionId = Utils::TimestampMilliseconds();
    return *_sessionId;
}

void SessionUtils::StartSession() {
    if (!CheckEnabled())
        return;
    // A repeated start must not go further, or it would move the start time of the running session
    // and shorten its duration.
    if (_isSessionStarted) {
        ZephrinLogger::LogWarning("session is already started!", kSession);
        return;
    }
    _startTimestamp = Utils::TimestampMilliseconds();
    currentSession.emplace(SessionId());
    currentSession->startTime = _startTimestamp;
    ZephrinLogger::Log(fmt::format("sessionId: {}", currentSession->SessionId()), kSession);
    ZephrinLogger::Log(fmt::format("session started at Unix time: {}", _startTimestamp), kSession);
    ZephrinCallbacks::Get().OnSessionStarted();
    // Raised after the callback, so code that runs inside OnSessionStarted still reads
    // IsSessionStarted() as false.
    _isSessionStarted = true;
}

void SessionUtils::EndSession() {
    if (!CheckEnabled())
        return;
    if (!_isSessionStarted) {
        ZephrinLogger::LogWarning("session cannot be ended because it's is not started yet!", kSession);
        return;
    }
    _endTimestamp = Utils::TimestampMilliseconds();
    _isSessionStarted = false; // Before the duration, which reads the ended session.
    // ResumeSession raises the flag without making a payload, so there may be none here. The
    // payload is kept after the end, with its end time set.
    if (currentSession)
        currentSession->endTime = _endTimestamp;
    ZephrinLogger::Log(fmt::format("sessionId: {}", SessionId()), kSession);
    ZephrinLogger::Log(fmt::format("session ended at Unix time: {}", _endTimestamp), kSession);
    ZephrinLogger::Log(fmt::format("session duration: {} seconds", GetDuration()), kSession);
    ZephrinCallbacks::Get().OnSessionEnded();
}

// Neither timestamp changes, so the break counts as play: started at 1000, ended at 4000, resumed
// and ended at 9000 gives 8 seconds.
void SessionUtils::ResumeSession() {
    if (IsEnabled && !_isSessionStarted) {
        _isSessionStarted = true;
        ZephrinLogger::Log("session resumed", kSession);
    }
}

std::int64_t SessionUtils::GetDuration() const {
    if (!CheckEnabled())
        return 0;
    if (_isSessionStarted)
        return Utils::ToSeconds(Utils::TimestampMilliseconds() - _startTimestamp);
    // An ended session needs an end strictly after its start; one that ended in the same
    // millisecond takes the warning below and also yields 0. Fractions are dropped: 2999 ms is 2
    // seconds.
    if (_startTimestamp < _endTimestamp)
        return Utils::ToSeconds(_endTimestamp - _startTimestamp);
    ZephrinLogger::LogWarning("session has not ended yet or end time is invalid.", kSession);
    return 0;
}

// If pause and focus both report the same switch, the first to arrive does the work and the second
// finds the flag already changed and only warns.
void SessionUtils::OnPauseChanged(bool paused) {
    if (paused)
        EndSession();
    else
        StartSession();
}

void SessionUtils::OnFocusChanged(bool hasFocus) {
    if (hasFocus)
        StartSession();
    else
        EndSession();
}

void SessionUtils::OnLowMemoryChanged() {
    CheckEnabled();
}

// Diagnostics

bool DiagnosticUtils::CheckEnabled() const {
    if (!IsEnabled)
        ZephrinLogger::LogWarning("is not enabled!", kDiagnostic);
    return IsEnabled;
}

void DiagnosticUtils::SetCurrentLevel(int level, std::string levelName) {
    // The clock reading is the zero point from which CalculateCurrentLevelTime counts
    // milliseconds.
    CurrentLevel = {level, std::move(levelName), Utils::TimestampMilliseconds()};
}

std::int64_t DiagnosticUtils::CalculateCurrentLevelTime() const {
    return Utils::TimestampMilliseconds() - CurrentLevel.levelTime;
}

void DiagnosticUtils::LogData(int memoryUsage, int memoryUsagePercentage, float deltaSeconds, double scaledNow) {
    // Stored before the check of the frame's length, so the memory figures stay current while the
    // game is paused.
    if (IsMemoryUsageEnabled) {
        MemoryUsage = memoryUsage;
        MemoryUsagePercentage = memoryUsagePercentage;
    }
    // A frame that took no game time (the time scale is 0) says nothing of the frame rate, and would make it infinite.
    if (deltaSeconds <= 0)
        return;
    // A ring of the last 60 frames: a frame of 0.02 s is stored as 50, and after slot 59 the next
    // write goes to slot 0.
    _fpsBuffer[_c] = 1 / deltaSeconds;
    _c = (_c + 1) % _fpsBuffer.size();
    // `scaledNow` is in seconds, so the average is taken at most once per second of game time,
    // however many frames that holds.
    if (scaledNow - _lastUpdated < 1.0)
        return;
    _lastUpdated = scaledNow;
    const float fps = CalculateFps();
    // An extremely short frame can still make 1 / deltaSeconds infinite. Leaving here, before
    // either push, keeps both logs the same length, so entry i of one belongs to entry i of the
    // other.
    if (!std::isfinite(fps))
        return;
    FPSSessionLog.push_back(std::nearbyint(fps * 10) / 10);
    ZephrinLogger::Log(fmt::format("Average FPS: {}", AverageFps), kDiagnostic);
    CurrentLevelLog.push_back(CurrentLevel.level);
}

float DiagnosticUtils::CalculateFps() {
    double sum = 0;
    // The sum is divided by all 60 slots, and slots not yet written count as 0: 30 frames at 60
    // give 30. For rounding, 58.5 becomes 58 and 59.5 becomes 60.
    for (const float value : _fpsBuffer)
        sum += value;
    AverageFps = static_cast<float>(std::nearbyint(sum / static_cast<double>(_fpsBuffer.size()))); // Halves to even.
    return AverageFps;
}

void DiagnosticUtils::Flush() {
    if (!CheckEnabled())
        return;
    // Both logs go together to stay in step; the ring and AverageFps remain, so DiagnosticParams
    // still has a figure.
    FPSSessionLog.clear();
    CurrentLevelLog.clear();
}

// Reads what LogData last stored; the memory figures are 0 if recording them was never switched
// on.
Params DiagnosticUtils::DiagnosticParams(int systemMemoryMegabytes) const {
    Params params;
    params.Set("fps", static_cast<double>(AverageFps));
    params.Set("memory_total", std::int64_t{systemMemoryMegabytes});
    params.Set("memory_usage", std::int64_t{MemoryUsage});
    params.Set("memory_usage_percentage", std::int64_t{MemoryUsagePercentage});
    return params;
}

void DiagnosticUtils::OnPauseChanged(bool) {
    CheckEnabled();
}

void DiagnosticUtils::OnFocusChanged(bool) {
    CheckEnabled();
}

void DiagnosticUtils::OnLowMemoryChanged() {
    CheckEnabled();
}

} // namespace ZephrinSDK::Core
