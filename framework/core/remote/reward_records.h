// The remote records of prizes: those found in the world, daily rewards, quests, the prize track and cosmetics.
#pragma once

#include "framework/core/utilities/enum_extensions.h"

namespace VornikStudio {

enum class DailyRewardType { Money, Ticket, Diamond, MoneybagRewarded, Duck };
ENGINE_ENUM_NAMES(DailyRewardType, Money, Ticket, Diamond, MoneybagRewarded, Duck)
VORNIK_ENUM_MEMBER_TEXTS(DailyRewardType, {Money, "money_prize"}, {Ticket, "ticket"}, {Diamond, "diamond"},
                         {MoneybagRewarded, "moneybag_rewarded"}, {Duck, "rewarded_duck"})

// What a granted prize is paid in, as offers and the prize granter name it.
enum class OfferValueType { Money, Diamond, Bundle, Ticket, Star };
ENGINE_ENUM_NAMES(OfferValueType, Money, Diamond, Bundle, Ticket, Star)
VORNIK_ENUM_MEMBER_TEXTS(OfferValueType, {Money, "money"}, {Diamond, "diamond"}, {Bundle, "bundle"}, {Ticket, "ticket"},
                         {Star, "star"})

enum class RewardedFamily { Money, Customer, Rideable, GoldenItem, Worker };
ENGINE_ENUM_NAMES(RewardedFamily, Money, Customer, Rideable, GoldenItem, Worker)
VORNIK_ENUM_MEMBER_TEXTS(RewardedFamily, {Money, "money"}, {Customer, "customer"}, {Rideable, "rideable"},
                         {GoldenItem, "golden_item"}, {Worker, "worker"})

struct RewardItemData {
    DailyRewardType RewardType = DailyRewardType::Money;
    int Value = 0;
    int ItemLevel = 0;

    void Describe(Fields& fields);
};

// The free first taste of a prize.
struct RemoteRewardTrial {
    bool isTrialActive = false;
    int rewardDuration = 0; // Seconds.
    float rewardValue = 0;
    std::string description;

    void Describe(Fields& fields);
};

struct RewardedData {
    bool isAvailable = false;
    std::string name;
    int rewardDuration = 0;       // Seconds that the effect lasts.
    float rewardValue = 0;        // Money, a speed factor or a count, by kind.
    float relocationDuration = 0; // Seconds.
    int activeDuration = 0;       // Seconds.
    int requiredTicketAmount = 0;
    std::string description;
    RemoteRewardTrial rewardTrial;

    void Describe(Fields& fields);
};

struct RewardCapacity {
    RewardedFamily rewardFamily = RewardedFamily::Money;
    int capacity = 0;        // Most prizes of the family alive at once.
    float spawnCooldown = 0; // Seconds.

    void Describe(Fields& fields);
};

struct QuestData {
    std::string QuestType;
    int TargetValue = 0;
    std::string Description; // Empty: the kind's own text.
    std::string PrizeType;
    int PrizeAmount = 0;

    void Describe(Fields& fields);
};

// One day's quests, and the prize for finishing them all.
struct DailyQuests {
    std::string PrizeType;
    int PrizeAmount = 0;
    std::vector<QuestData> questList;

    void Describe(Fields& fields);
};

struct PassPrizeConfigs {
    std::string prizeId;
    std::string spriteID;
    int prizeAmount = 0;
    std::string prizeType;

    void Describe(Fields& fields);
};

struct PassSystemConfigs {
    bool isTutorialActive = true;
    bool isActive = true;
    std::vector<PassPrizeConfigs> prizeConfigs;

    void Describe(Fields& fields);
};

struct CosmeticCardConfig {
    std::string id;
    bool isRewarded = false;
    std::string boostText;
    std::string spriteId;
    std::string boostText2;
    std::string spriteId2;
    int requiredTicket = 0;

    void Describe(Fields& fields);
};

} // namespace VornikStudio
