// The remote records of the player's progress: levels, diamonds, feature upgrades, the land map and the camera.
#pragma once

#include "framework/core/utilities/enum_extensions.h"

namespace VornikStudio {

struct LevelSystemConfigs {
    bool isActive = true;
    bool isStarsCollectable = false;
    OrderedMap<int, int> givenMoneyOnLevel;
    OrderedMap<std::string, int> buildingCosts;
    OrderedMap<std::string, int> levelCosts;

    void Describe(Fields& fields);
};

struct FieldSpawnConfig {
    std::string fieldId;
    int maxSpawnAmount = 0;
    float spawnTimer = 120; // Seconds between two diamonds.

    void Describe(Fields& fields);
};

struct DiamondConfigs {
    std::vector<FieldSpawnConfig> fieldSpawnConfigs;
    std::vector<std::string> buildings;        // Those that drop a diamond when they open.
    OrderedMap<std::string, int> diamondCosts; // By zone id.

    void Describe(Fields& fields);
};

struct RemoteCost {
    int cost = 0;
    int ticketCost = 0;

    void Describe(Fields& fields);
};

struct RemoteUpgradeSlot {
    RemoteCost cost;
    float value = 0;

    void Describe(Fields& fields);
};

struct RemoteFeatureItem {
    OrderedMap<std::string, std::vector<RemoteUpgradeSlot>> upgrades; // By kind of upgrade; level 1 first.

    void Describe(Fields& fields);
};

struct RemoteSelectableMap {
    bool isAvailable = false;
    std::string description;
    std::string lockedMapDescription;

    void Describe(Fields& fields);
};

struct CameraProgressionTargetSize {
    float progressionCount = 0; // Buildings open from which the step applies.
    float targetOrthoSize = 0;

    void Describe(Fields& fields);
};

struct CameraProgressionConfigData {
    bool isOpen = false;
    std::vector<CameraProgressionTargetSize> cameraProgressionTargetSizes;
    std::vector<std::string> targetBuildings;

    void Describe(Fields& fields);
};

} // namespace VornikStudio
