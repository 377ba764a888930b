// The outside services that count what players do: design events, app analytics and attribution.
// None of them answers; each delivers what it is given in its own time. Unless the Host offers others, the game
// uses AnalyticsLog, which keeps one JSON line for each report in a file of the data folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

using AnalyticsValue = std::variant<std::string, double, std::int64_t>;
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;
using TextParameters = std::vector<std::pair<std::string, std::string>>;

class DesignEvents {
public:
    virtual ~DesignEvents() = default;
    virtual void Initialize() = 0;
    virtual void AddDesignEvent(const std::string& name) = 0;
};

class AppAnalytics {
public:
    virtual ~AppAnalytics() = default;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
};

struct AttributionEvent {
    std::string token;
    TextParameters callbackParameters;
    TextParameters partnerParameters;
};

struct AdRevenue {
    std::string source;
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
    TextParameters callbackParameters;
};

// Where an install came from, as the attribution service learnt it.
struct AttributionRecord {
    std::string adId;
    std::string network;
    std::string adGroup;
    std::string campaign;
    std::string creative;
    std::string clickLabel;
    std::string trackerName;
    std::string trackerToken;
    std::string costType;
    std::string costCurrency;
    std::optional<double> costAmount;
    std::string installReferrer;
};

// How the game starts the attribution service. The token is a key: it is never written to a log.
struct AttributionStart {
    std::string appToken;
    bool isProduction = true;
    bool isLoggingSuppressed = true;
    bool sendsInBackground = true;
    bool wantsCostData = true;
    double delaySeconds = 0; // Before the service's first report.
    std::string externalDeviceId;
    TextParameters sessionCallbackParameters;
    TextParameters sessionPartnerParameters;
    // Where the install came from, called on the main thread whenever the service learns it anew.
    std::function<void(const AttributionRecord&)> onAttributionChanged;
};

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void Start(const AttributionStart& start) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
    virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;
};

// Appends {"service":…, "event":…, …} lines to `file`. When the file would pass `maxBytes`, it becomes the one older
// copy (`file` + ".old") and a new file begins, so the two never hold much more than twice that. It never throws: a
// line that cannot be written is lost.
class AnalyticsLog : public DesignEvents, public AppAnalytics, public Attribution {
public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    static constexpr std::string_view kOlderSuffix = ".old"; // Of the one older copy.
    static constexpr std::uintmax_t kDefaultMaxBytes = 1 << 20;

    explicit AnalyticsLog(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes);

    void Initialize() override;
    void AddDesignEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    // Learns no attribution: the install counts as organic, so `onAttributionChanged` is never called.
    void Start(const AttributionStart& start) override;
    void TrackEvent(const AttributionEvent& event) override;
    void TrackAdRevenue(const AdRevenue& revenue) override;

    const std::filesystem::path& File() const { return _file; }

private:
    void Append(const std::string& line);

    std::filesystem::path _file;
    std::uintmax_t _maxBytes;
};

} // namespace Platform
