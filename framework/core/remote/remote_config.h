// Every value that the publisher can change without a new build. Features read it through `RemoteConfigData`.
// The values here are the last resort: the game ships its own in content/remote_defaults.json. Times are in seconds.
#pragma once

#include "framework/core/remote/app_records.h"
#include "framework/core/remote/idle_remote_items.h"
#include "framework/core/remote/progress_records.h"
#include "framework/core/remote/reward_records.h"
#include "framework/core/remote/world_records.h"

namespace VornikStudio {

// A value of any shape: a string as it is, anything else as its JSON.
struct AnyAsText {
    std::string text;
};
void VisitField(Fields& fields, AnyAsText& value);

namespace RemoteConfigData {
// The message of a notification that the server does not word.
NotificationMessage DefaultNotificationMessage();
} // namespace RemoteConfigData

struct RemoteConfig {
    static constexpr int kHalfDaySeconds = 43200;

    static OrderedMap<std::string, AppVersionGroup> DefaultAppVersions();
    static OrderedMap<int, RewardItemData> DefaultDailyRewards();
    static OrderedMap<int, RewardItemData> DefaultTimeBasedRewards();

    // The app
    std::vector<NotificationMessage> notificationMessages = {RemoteConfigData::DefaultNotificationMessage()};
    std::string contactUsMail;
    bool isAppRatingActive = false;
    float appRatingDuration = 0;
    OrderedMap<std::string, AppVersionGroup> appVersions = DefaultAppVersions();
    OrderedMap<std::string, AnyAsText> premiumUsers; // The values are the testers' device ids.
    bool isActiveForPremiumUsers = true;

    // Ads and analytics
    bool isRewardedActive = false;
    float rewardedLoadDelay = 5;
    bool isAdmobImpressionActive = false;

    // Economy
    OrderedMap<std::string, std::vector<int>> itemSellingPrices;
    bool isEconomyUpgradesOpen = false;
    OrderedMap<std::string, RemoteFeatureItem> remoteFeatureItems;
    bool isWorkerHiresOpen = true;
    bool isShopExclamationsActive = true;

    // Progress and lands
    LevelSystemConfigs levelSystemConfigs;
    DiamondConfigs diamondConfigs;
    bool isCrundalandActive = false;
    bool isMapSelectionOpensOnEntrance = false;
    OrderedMap<std::string, RemoteSelectableMap> remoteSelectableMaps;
    std::string plommiGroundTexture = "default";
    std::string grassColorCode = "#448E46";
    std::string crundaGroundTexture = "default";
    std::string crundaGrassColor = "#2D9C66";

    // Camera and guidance
    CameraProgressionConfigData cameraProgressionConfigData;
    bool isShowingTargetsAtEntrance = true;
    int maxZoneShowCount = 3;
    bool isCompassButtonEnabled = true;
    bool isButtonsFadeOut = false;
    OrderedMap<std::string, std::string> lockedZoneTexts;
    bool isTutorialStoryActive = true;

    // Machines, guests and cleaning
    RecyclerRemoteData recyclerRemoteData;
    MilkTankConfig milkTankConfig;
    float treeRecoveryTime = 0;
    CustomerConfigs customerConfigs;
    TableCleaningConfigs tableCleaningConfigs;
    CleaningSystemConfigs cleaningSystemConfigs;
    bool isSleepingCustomerSystemActive = true;
    int sleepingCustomerTimer = 40;
    int customerWakingUpTime = 3;
    int customerAmountRequiredToActivateSleepingSystem = 6;
    int sleepingCustomerPrize = 40;

    // Prizes
    OrderedMap<std::string, RewardedData> rewardedGainValues;
    OrderedMap<std::string, RewardCapacity> rewardedSpawnGroup;
    bool isDailyRewardsActive = true;
    OrderedMap<int, RewardItemData> dailyRewards = DefaultDailyRewards();
    int dailyRewardTime = kHalfDaySeconds;
    bool isTimeBasedRewardsActive = true;
    OrderedMap<int, RewardItemData> timeBasedRewards = DefaultTimeBasedRewards();
    int timeBasedReward = 360;
    int timeBasedRewardRefresh = kHalfDaySeconds;
    bool isDailyQuestsActive = true;
    OrderedMap<int, DailyQuests> melvraDailyQuests;
    OrderedMap<int, DailyQuests> plommiDailyQuests;
    int questCompletionTime = kHalfDaySeconds;
    PassSystemConfigs passSystemConfigs;
    OrderedMap<std::string, CosmeticCardConfig> cosmeticCardConfigs;
    bool isTableSelectionActive = true;

    // Still sent by servers, but read by no feature
    bool isHeatmapEventActive = false;
    float diamondSpawnTimer = 5;
    int collectDiamondTextCount = 15;
    bool isRewardedsEnabled = false;
    bool isActive = true;
    OrderedMap<std::string, int> zoneCosts;
    OrderedMap<std::string, int> buildingCosts;

    // Overlays of single items. No key fills them; a `RemoteConfigParser` could.
    IdleRemoteItems buildings;
    IdleRemoteItems zones;
    IdleRemoteItems characters;
};

} // namespace VornikStudio
