// The kinds of world prize and the designer records that describe them: what a land offers (one container per kind),
// where a prize may stand (its points) and in which order the VIP kinds come. The remote record of a kind replaces
// its designer data when the land is wired.
#pragma once

#include "framework/core/game_scenes.h"
#include "framework/core/remote/reward_records.h"
#include "game/prelude.h"

namespace VornikStudio {
class Building;
}

namespace Game {

enum class RewardedType {
    Money1,
    Money2,
    Money3,
    Vehicle,
    Vip1,
    Vip2,
    Vip3,
    PrinceVip1,
    PrinceVip2,
    PrinceVip3,
    GoldenTavrin,
    GoldenDrimsel,
    GoldKid1,
    GoldKid2,
    GoldKid3,
    SuperWorker,
    GoldenBruvic,
    VacuumCleaner,
};
ENGINE_ENUM_NAMES(RewardedType, Money1, Money2, Money3, Vehicle, Vip1, Vip2, Vip3, PrinceVip1, PrinceVip2, PrinceVip3,
                  GoldenTavrin, GoldenDrimsel, GoldKid1, GoldKid2, GoldKid3, SuperWorker, GoldenBruvic, VacuumCleaner)
VORNIK_ENUM_MEMBER_TEXTS(RewardedType, {Money1, "money_sack"}, {Money2, "money_bag"}, {Money3, "money_safe"},
                         {Vehicle, "vehicle_duck"}, {Vip1, "vip_old_1"}, {Vip2, "vip_old_2"}, {Vip3, "vip_old_3"},
                         {PrinceVip1, "vip_prince_1"}, {PrinceVip2, "vip_prince_2"}, {PrinceVip3, "vip_prince_3"},
                         {GoldenTavrin, "golden_tavrin"}, {GoldenDrimsel, "golden_drimsel"}, {GoldKid1, "vip_gold_1"},
                         {GoldKid2, "vip_gold_2"}, {GoldKid3, "vip_gold_3"}, {SuperWorker, "super_worker"},
                         {GoldenBruvic, "golden_bruvic"}, {VacuumCleaner, "vacuum_cleaner"})

// Which picture and animation the prize window shows; the window's animator states carry these names.
enum class RewardedImageAnimationType {
    Money1,
    Money2,
    Money3,
    Vip,
    Duck,
    Habibi,
    GoldenDrimsel,
    GoldenTavrin,
    GoldKid,
    SuperWorker,
    GoldenBruvic,
    VacuumCleaner,
};
ENGINE_ENUM_NAMES(RewardedImageAnimationType, Money1, Money2, Money3, Vip, Duck, Habibi, GoldenDrimsel, GoldenTavrin,
                  GoldKid, SuperWorker, GoldenBruvic, VacuumCleaner)

struct RewardedUIData {
    RewardedImageAnimationType animationType = RewardedImageAnimationType::Money1;
    std::string rewardedName; // The window's title.
    bool isShowingDuration = false;

    void Describe(Fields& fields);
};

// One kind of prize that a land offers.
struct RewardedContainer {
    RewardedType type = RewardedType::Money1;
    RewardedFamily rewardedFamily = RewardedFamily::Money;
    std::string rewardedName; // Its analytics key.
    RewardedUIData rewardedUIData;
    Template<> rewardedTemplate;
    RewardedData rewardedData;

    void Describe(Fields& fields);
};

// A place where prizes may stand, the families it takes and, for a star player, the levels in which it is used.
struct RewardedPoint {
    int index = 0; // Analytics counts from 1.
    Vec3 position{0};
    Vec3 localEuler{0};            // Degrees.
    std::vector<Vec3> localEulers; // Beside `availableRewardedType`, for the family at the same place.
    std::vector<int> availableLevelEnvironments;
    std::vector<RewardedFamily> availableRewardedType;
    bool isOccupied = false;

    void Describe(Fields& fields);

    bool IsAvailableInCurrentLevel(int level) const;
    bool IsAvailableToTargetType(RewardedFamily family) const;
    Quat GetTargetRotation(RewardedFamily family) const;
};

struct CustomerTypeContainer {
    std::vector<RewardedType> customerType;

    void Describe(Fields& fields);
};

// The order in which VIP kinds are due, group by group. It begins at the second group.
struct CustomerSpawnHelper {
    std::vector<CustomerTypeContainer> customerSpawnOrder;
    int currentIndex = 1;

    void Describe(Fields& fields);

    void RemoveUnavailableType(RewardedType type);
    bool IsInNextSpawnQueue(RewardedType type) const;
    void IncreaseSpawnOrderIndex();
};

struct VipTemplateContainer {
    Template<> vipTemplate;
    RewardedType rewardedType = RewardedType::Vip1;

    void Describe(Fields& fields);
};

// What a free first taste of a prize gives, if it is on offer.
struct RequestedTrial {
    bool isSuccessful = false;
    int rewardDuration = 0; // Seconds.
    float rewardValue = 0;
};

// Which kinds' free tastes have been used, shared by all lands.
struct TypeTrialDictionary {
    std::map<std::string, bool> typeDictionary;

    void Describe(Fields& fields);
};

enum class ProgressionVariant { Both, StarOnly, DiamondOnly };
ENGINE_ENUM_NAMES(ProgressionVariant, Both, StarOnly, DiamondOnly)

// When a family first opens in a land: once a building is bought, and how soon its first prize comes. A land's
// onboarding opens its families at these moments; with no building named, the family opens as the land starts.
struct PrizeFamilyOpening {
    RewardedFamily family = RewardedFamily::Money;
    Ref<Building> afterBuilding;
    float firstWait = -1; // Seconds; below 0 the family's full cooldown.
    ProgressionVariant variant = ProgressionVariant::Both;

    void Describe(Fields& fields);
};

// The kind of golden prize each land offers.
RewardedType GoldenTypeOf(GameScenes land);

} // namespace Game
