// The two helpers that follow the app's life: SessionUtils times play sessions and gives every request its session
// id; DiagnosticUtils samples the frame rate and memory and remembers the current level. Each is the run's one,
// switched on by the server's settings; while off, every operation only warns.
#pragma once

#include "services/publishing_sdk/payloads.h"
#include "services/publishing_sdk/singletons.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace ZephrinSDK::Core {

class IUtility {
public:
    virtual ~IUtility() = default;
    bool IsEnabled = false;
    virtual void Init(bool isEnabled) { IsEnabled = isEnabled; }
    virtual void OnPauseChanged(bool paused) = 0;
    virtual void OnFocusChanged(bool hasFocus) = 0;
    virtual void OnLowMemoryChanged() = 0;
};

class SessionUtils : public IUtility, public Utilities::Singleton<SessionUtils> {
public:
    // The first read in the run fixes it: every session and request of the run shares it.
    std::int64_t SessionId();

    void StartSession();
    void EndSession();
    void ResumeSession();
    std::int64_t GetDuration() const; // Whole seconds.
    bool IsSessionStarted() const { return _isSessionStarted; }

    void OnPauseChanged(bool paused) override;
    void OnFocusChanged(bool hasFocus) override;
    void OnLowMemoryChanged() override;

    std::optional<SessionPayload> currentSession;

private:
    bool CheckEnabled() const;

    std::optional<std::int64_t> _sessionId;
    bool _isSessionStarted = false;
    std::int64_t _startTimestamp = 0;
    std::int64_t _endTimestamp = 0;
};

class DiagnosticUtils : public IUtility, public Utilities::Singleton<DiagnosticUtils> {
public:
    void SetCurrentLevel(int level, std::string levelName);
    std::int64_t CalculateCurrentLevelTime() const;

    // Once a frame: the memory figures and the frame's scaled length in seconds.
    void LogData(int memoryUsage, int memoryUsagePercentage, float deltaSeconds, double scaledNow);
    float CalculateFps(); // The mean of the buffer, rounded with halves to even.
    void Flush();

    // The values of a "diagnostic" event.
    Params DiagnosticParams(int systemMemoryMegabytes) const;

    void OnPauseChanged(bool paused) override;
    void OnFocusChanged(bool hasFocus) override;
    void OnLowMemoryChanged() override;

    LevelData CurrentLevel;
    float AverageFps = 0;
    int MemoryUsage = 0;
    int MemoryUsagePercentage = 0;
    std::vector<double> FPSSessionLog;
    std::vector<int> CurrentLevelLog;
    bool IsMemoryUsageEnabled = false;

private:
    bool CheckEnabled() const;

    std::array<float, 60> _fpsBuffer{};
    double _lastUpdated = 0;
    std::size_t _c = 0;
};

} // namespace ZephrinSDK::Core
