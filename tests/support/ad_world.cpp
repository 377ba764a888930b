/*
 * Builds an engine world from the shipped content plus a test's own folder, with the analytics
 * manager already made from its template. The ad manager waits for StartAds, so a test can still
 * change settings first. AnalyticsLines reads back the log in the data folder that the host was
 * given.
 */
#include "tests/support/ad_world.h"

#include "app/types/types.h"
#include "engine/content/content.h"
#include "engine/content/template.h"
#include "framework/core/remote/remote_config_data.h"
#include "platform/files.h"
#include "platform/stand_ins.h"

#include <fstream>
#include <sstream>

namespace Testing {

AdWorld::AdWorld() {
    Platform::ProvideBasics(test.host, data.Path());
    Platform::ProvideStandIns(test.host);
    App::RegisterTypes(test.types);
    const std::filesystem::path shipped = std::filesystem::path(MELVRA_SOURCE_FOLDER) / "content";
    // The types must be registered by now, as the content is opened with them.
    Engine::Shared<Engine::Content>().Open(test.types, {shipped, extraContent.Path()});
    VornikStudio::RemoteConfigData::Configs().isRewardedActive = true;
    analytics = &Engine::LoadAsset<Engine::ObjectTemplate>("services/analytics_manager")
                     .Instantiate()
                     .Require<VornikStudio::AnalyticsManager>();
}

VornikStudio::MediationAdsManager& AdWorld::StartAds() {
    auto& ads = Engine::LoadAsset<Engine::ObjectTemplate>("services/mediation_ads_manager")
                    .Instantiate()
                    .Require<VornikStudio::MediationAdsManager>();
    VornikStudio::AdsManager::Init(ads);
    return ads;
}

std::vector<std::string> AdWorld::AnalyticsLines() const {
    std::ifstream file(data.Path() / Platform::AnalyticsLog::kFileName);
    std::vector<std::string> lines;
    // A missing file gives an empty list, since the first getline fails at once.
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}

} // namespace Testing
