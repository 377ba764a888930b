// The game-wide tunables, selling prices, shared currencies and templates: `GameSettings::Current()`.
// The templates' components belong to higher layers, so a reader names the one it wants:
// `Pool::Spawn(Template<ResourceItem>(settings.moneyPoolObject), position)`.
#pragma once

#include "framework/core/settings/base_settings.h"
#include "framework/core/settings/late_ref.h"

namespace VornikStudio {

class Currency;

enum class GrassTextureTypes { Yellow, Green, Rainbow };
ENGINE_ENUM_NAMES(GrassTextureTypes, Yellow, Green, Rainbow)

struct PriceContainer {
    std::string itemID;
    std::vector<int> priceArray; // By economy level.

    void Describe(Fields& fields);
};

struct GrassSpawnTemplate {
    GrassTextureTypes grassTextureTypes = GrassTextureTypes::Yellow;
    Template<> collectable; // "template" in content.

    void Describe(Fields& fields);
};

class GameSettings : public BaseSettings<GameSettings> {
public:
    void Describe(Fields& fields) override;

    // The path of a save file inside the save folder.
    std::string AppendFilePath(std::string_view dataKey) const;

    std::string gameSaveDataFolder = "Vornik";

    float thirdPersonForwardSpeed = 5;     // Metres a second.
    float thirdPersonMaxDegreeDelta = 720; // Degrees a second.
    float characterZoneWaitDuration = 1;   // Seconds the player stands in a zone before it acts.
    std::vector<std::string> playerLayerMask;

    // A cow turns `x` grass into `y` milk.
    int x = 1;
    int y = 1;
    int chocolateToMilkshake = 2;
    int plommiToPlommiPack = 3;
    float customerEatingTime = 5; // Seconds.
    std::vector<PriceContainer> itemSellingPrices;

    LateRef<Currency> ticketCurrency;
    LateRef<Currency> diamondCurrency;
    LateRef<Currency> garbageCurrency;
    LateRef<Currency> starCurrency;

    Template<> garbagePoolObject;
    Template<> moneyPoolObject;
    Template<> rewardedMoneyPoolObject;
    Template<> diamondTemplate;
    Template<> dailyMoneyBagReward;
    Template<> keyTemplate;
    Template<> grassTemplate;
    Template<> exclamationMarkTemplate;
    Template<> handTemplate;
    Template<> melvraSuperWorker;
    Template<> plommiSuperWorker;
    Template<> standCustomerTemplate;
    Template<> tableCustomerTemplate;
    Template<> crundaCustomerBox;
    Template<> spongeTemplate;
    std::vector<GrassSpawnTemplate> grassSpawnTemplates;
};

} // namespace VornikStudio
