// The settings of the build rather than of the game: who it is, and which servers it may talk to.
// An empty address means that nothing is sent. None of these values is ever logged.
#pragma once

#include "framework/core/settings/base_settings.h"
#include "platform/app_info.h"

namespace VornikStudio {

class AppSettings : public BaseSettings<AppSettings> {
public:
    void Describe(Fields& fields) override;

    // The app's page in the store, where the update prompt and the rating prompt lead.
    std::string StorePageAddress() const;

    Platform::AppInfo app;
    std::string savePassword;
    std::string supportMail;
    std::string timeServiceHost;     // With its scheme: "https://time.example".
    std::string remoteConfigAddress; // Answers a GET with one JSON object.

private:
    void OnLoaded() override;
};

} // namespace VornikStudio
