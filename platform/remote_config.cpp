/*
 * Fetches one JSON object over HTTP and turns it into pairs of name and text. BeginFetch starts
 * the call, Poll hands the finished answer to Accept, and ActiveValues returns what Accept kept.
 * The raw body also goes into the save store, where a later run finds it and parses it again.
 */
#include "platform/remote_config.h"

#include "platform/http.h"
#include "platform/json_text.h"
#include "platform/log.h"
#include "platform/save_store.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

constexpr std::string_view kActiveValuesKey = "remote_config";
constexpr int kTooManyRequests = 429;

} // namespace

RemoteValues ParseRemoteValues(std::string_view json) {
    Json object;
    try {
        object = ParseJson(json, JsonComments::Allow);
    } catch (const JsonError& error) {
        throw std::invalid_argument(fmt::format("remote values: {}", error.what()));
    }
    if (!object.is_object())
        throw std::invalid_argument("remote values must be one JSON object");

    RemoteValues values;
    // Strings lose their quotes and other values become JSON text: {"a":"x","b":[1,2]} gives a = x
    // and b = [1,2].
    for (const auto& member : object.items())
        values.emplace_back(member.key(),
                            member.value().is_string() ? member.value().get<std::string>() : member.value().dump());
    return values;
}

void HttpRemoteConfig::BeginFetch() {
    // Replaces a call still under way, whose answer is then never accepted.
    _call = _http.Send({.url = _address, .headers = {{"Cache-Control", "no-cache"}}});
    _status = Status::Pending;
}

RemoteConfigSource::Status HttpRemoteConfig::Poll() {
    // Emptying _call means each answer is accepted once; later polls repeat the stored status.
    if (_call && _call->isDone)
        _status = Accept(*std::exchange(_call, nullptr));
    return _status;
}

RemoteConfigSource::Status HttpRemoteConfig::Accept(const HttpCall& answer) {
    // Tested before the general failure, which would log a warning and return Failed.
    if (answer.status == kTooManyRequests)
        return Status::Throttled;
    if (!answer.Succeeded()) {
        Log::Warning("Remote configuration: {}",
                     answer.status ? fmt::format("status {}", answer.status) : answer.error);
        return Status::Failed;
    }
    try {
        // A body that does not parse throws before the assignment, so the earlier values stay.
        _active = ParseRemoteValues(answer.body);
    } catch (const std::invalid_argument& error) {
        Log::Warning("Remote configuration: {}", error.what());
        return Status::Failed;
    }
    try {
        // _active is already set, so a failed write costs only later runs their values.
        _store.Save(kActiveValuesKey, answer.body, kRememberedFile);
    } catch (const FileError& error) {
        Log::Warning("Remote configuration: the values are not remembered: {}", error.what());
    }
    return Status::Success;
}

RemoteValues HttpRemoteConfig::ActiveValues() {
    if (_active)
        return *_active;
    try {
        // Json("{}") is a string, not an object, so it passes is_string below and parses to no
        // values.
        const Json remembered = _store.KeyExists(kActiveValuesKey, kRememberedFile)
                                    ? _store.Load(kActiveValuesKey, kRememberedFile)
                                    : Json("{}");
        return ParseRemoteValues(remembered.is_string() ? remembered.get<std::string>() : "");
    } catch (const std::exception& error) {
        Log::Warning("The remembered remote configuration is ignored: {}", error.what());
        return {};
    }
}

} // namespace Platform
