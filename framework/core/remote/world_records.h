// The remote records that tune machines, guests and cleaning.
#pragma once

#include "framework/core/utilities/enum_extensions.h"

namespace VornikStudio {

struct RecyclerRemoteData {
    bool isActive = true;
    float generationTime = 2; // Seconds.
    int requiredTrashForMoney = 3;

    void Describe(Fields& fields);
};

// The shipped amounts, so that a scene that never fetches the record still has milk to make cookies with.
struct MilkTankConfig {
    float generatedMilkPerBottle = 5;
    float usedMilkPerCrunda = 1;
    float fullMilkAmount = 10;

    void Describe(Fields& fields);
};

struct TableCustomerConfig {
    std::string map;
    bool isEatingAlone = false;
    float eatingTime = 0; // Seconds.

    void Describe(Fields& fields);
};

struct CustomerConfigs {
    std::vector<TableCustomerConfig> tableCustomerConfigs;

    void Describe(Fields& fields);
};

struct TableCleaningConfigs {
    bool isActive = false;
    float tableCleaningTime = 0; // Seconds.

    void Describe(Fields& fields);
};

struct CleaningLevelConfigs {
    float cleanedCompletelyThreshold = 30; // Percent of the floor.
    int maximumProducedThrashCount = 200;
    float delayToStartDusting = 100; // Seconds.
    float timeForFullDust = 100;     // Seconds.

    void Describe(Fields& fields);
};

struct CleaningMapConfigs {
    bool isActive = true;
    float cleaningRadius = 2; // Metres.
    float speedMultiplier = 1.6f;
    OrderedMap<int, CleaningLevelConfigs> cleaningLevelConfigs; // By player level.

    void Describe(Fields& fields);
};

struct CleaningSystemConfigs {
    bool isActive = true;
    float cleaningVolume = 1;
    OrderedMap<std::string, CleaningMapConfigs> mapConfigs; // By scene name.

    void Describe(Fields& fields);
};

} // namespace VornikStudio
