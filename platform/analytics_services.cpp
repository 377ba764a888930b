/*
 * Turns each report of the three analytics interfaces into one JSON object on a line of its own
 * and appends it to the log file. The reporting methods build the object, label it with the
 * service it belongs to and hand the dumped text to Append, the one place that touches the disk.
 * The file is opened and closed again for each line, so no stream is kept between calls.
 */
#include "platform/analytics_services.h"

#include "platform/json.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <system_error>

namespace Platform {

namespace {

Json ToJson(const TextParameters& parameters) {
    // Starting from an object makes an empty list come out as {}, where a default Json would be
    // null. A name given twice keeps its last value.
    Json object = Json::object();
    for (const auto& [name, value] : parameters)
        object[name] = value;
    return object;
}

Json ToJson(const AnalyticsParameters& parameters) {
    Json object = Json::object();
    // Visiting stores the held type itself, so the integer 5 is written as 5, the double 5 as 5.0
    // and text in quotes.
    for (const auto& [name, value] : parameters)
        std::visit([&, &name = name](const auto& held) { object[name] = held; }, value);
    return object;
}

} // namespace

AnalyticsLog::AnalyticsLog(std::filesystem::path file, std::uintmax_t maxBytes)
    : _file(std::move(file)), _maxBytes(maxBytes) {}

void AnalyticsLog::Initialize() {
    Append(Json{{"service", "design"}, {"event", "initialize"}}.dump());
}

void AnalyticsLog::AddDesignEvent(const std::string& name) {
    Append(Json{{"service", "design"}, {"event", name}}.dump());
}

void AnalyticsLog::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    Append(Json{{"service", "app"}, {"event", name}, {"parameters", ToJson(parameters)}}.dump());
}

void AnalyticsLog::Start(const AttributionStart& start) {
    Append(Json{{"service", "attribution"},
                {"event", "start"},
                {"delaySeconds", start.delaySeconds},
                {"externalDeviceId", start.externalDeviceId},
                {"callbackParameters", ToJson(start.sessionCallbackParameters)},
                {"partnerParameters", ToJson(start.sessionPartnerParameters)}}
               .dump());
}

void AnalyticsLog::TrackEvent(const AttributionEvent& event) {
    Append(Json{{"service", "attribution"},
                {"event", event.token},
                {"callbackParameters", ToJson(event.callbackParameters)},
                {"partnerParameters", ToJson(event.partnerParameters)}}
               .dump());
}

void AnalyticsLog::TrackAdRevenue(const AdRevenue& revenue) {
    Append(Json{{"service", "attribution"},
                {"event", "ad_revenue"},
                {"source", revenue.source},
                {"revenue", revenue.revenue},
                {"currency", revenue.currency},
                {"network", revenue.network},
                {"unit", revenue.unit},
                {"placement", revenue.placement},
                {"callbackParameters", ToJson(revenue.callbackParameters)}}
               .dump());
}

void AnalyticsLog::Append(const std::string& line) {
    std::error_code error;
    std::filesystem::create_directories(_file.parent_path(), error);
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    // The 1 is for the line break. With a limit of 100 and 90 bytes on disk, a 9-byte line still
    // fits, while a 10-byte line moves the file aside first. A missing file sets `error`, so
    // nothing is renamed.
    if (!error && size + line.size() + 1 > _maxBytes) {
        std::filesystem::path older = _file;
        older += kOlderSuffix;
        std::filesystem::rename(_file, older, error);
    }
    std::ofstream(_file, std::ios::app) << line << '\n';
}

} // namespace Platform
