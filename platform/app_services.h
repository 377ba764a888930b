// The app-services backend's analytics identity and push messaging.
// Unless the Host offers another, the game talks to the local one, which sends nothing anywhere.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Platform {

struct PushNews {
    std::vector<std::string> tokens; // Secret: never log one.
    std::vector<std::string> messageSenders;
};

class AppServices {
public:
    virtual ~AppServices() = default;

    // Whether what the backend needs is on this device.
    virtual bool IsAvailable() const = 0;

    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void EnableAnalyticsCollection() = 0;

    // What has arrived since the last call.
    virtual PushNews TakePushNews() = 0;
};

class LocalAppServices : public AppServices {
public:
    bool isAvailable = true;
    bool isCollecting = false;
    std::string userId;
    std::map<std::string, std::string> userProperties;
    PushNews waitingNews;

    bool IsAvailable() const override { return isAvailable; }
    void SetUserId(const std::string& id) override { userId = id; }
    void SetUserProperty(const std::string& name, const std::string& value) override { userProperties[name] = value; }
    void EnableAnalyticsCollection() override { isCollecting = true; }
    PushNews TakePushNews() override { return std::exchange(waitingNews, {}); }
};

} // namespace Platform
