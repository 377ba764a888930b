// Where the remote configuration comes from. Every value travels as text; maps and records are JSON inside that text.
// A source put into the Host (as a playtest does) is used in place of the one that the settings would choose.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform {

class Http;
class SaveStore;
struct HttpCall;

using RemoteValues = std::vector<std::pair<std::string, std::string>>;

// The members of a JSON object, in order. Throws std::invalid_argument for any other text.
RemoteValues ParseRemoteValues(std::string_view json);

class RemoteConfigSource {
public:
    enum class Status { Pending, Success, Throttled, Failed };

    virtual ~RemoteConfigSource() = default;

    // Always asks afresh.
    virtual void BeginFetch() = 0;
    // Asked once a frame until it is no longer pending.
    virtual Status Poll() = 0;
    // What the last successful fetch brought, which may have been in an earlier run.
    virtual RemoteValues ActiveValues() = 0;
};

// Answers at once with fixed values; with none, the game runs on its shipped defaults.
class LocalRemoteConfig : public RemoteConfigSource {
public:
    explicit LocalRemoteConfig(RemoteValues values = {}) : _values(std::move(values)) {}

    void BeginFetch() override {}
    Status Poll() override { return Status::Success; }
    RemoteValues ActiveValues() override { return _values; }

private:
    RemoteValues _values;
};

// Fetches one JSON object with a GET, and remembers the last good one for starts without a network.
// It is remembered in the save store with its default settings, so that a player cannot edit it as easily as a
// preference: the values name the testers' devices.
class HttpRemoteConfig : public RemoteConfigSource {
public:
    static constexpr std::string_view kRememberedFile = "RemoteConfig";

    HttpRemoteConfig(Http& http, SaveStore& store, std::string address)
        : _http(http), _store(store), _address(std::move(address)) {}

    void BeginFetch() override;
    Status Poll() override;
    RemoteValues ActiveValues() override;

private:
    Status Accept(const HttpCall& answer);

    Http& _http;
    SaveStore& _store;
    std::string _address;
    std::shared_ptr<const HttpCall> _call;
    Status _status = Status::Failed;
    std::optional<RemoteValues> _active; // Fetched in this run.
};

} // namespace Platform
