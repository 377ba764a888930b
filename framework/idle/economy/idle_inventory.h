// The one place through which the game earns, spends and looks up the economy. It lasts for the run.
// A change of a total stays in memory; unlocks, hires and character or feature levels also ask for a save.
#pragma once

#include "framework/core/singleton.h"
#include "framework/idle/economy/idle_data.h"

namespace VornikStudio {

class Building;
class IdleEvents;

class IdleInventory : public Singleton<IdleInventory> {
public:
    void Describe(Fields& fields) override;

    // Start-up calls this once, before any land loads: defaults, then the save, then remote values.
    void Init();
    void CreateDefaultData();
    void LoadData();
    void SaveData(); // Writes the economy's files and the extra-save dictionary.

    static IdleData& Data();
    static IdleReferences& References() { return *Data().references; }
    static IdleEvents& Events();

    // Announcements. These may be subscribed to before the inventory exists.
    static Event<Currency&, int>& onCurrencyChange(); // With the signed change.
    static Event<>& onMoneyEarned();
    static Event<>& onBuildingLevelUpgrade();
    static Event<>& onCharacterBuy();
    static Event<CharacterItem&>& onCharacterUpgrade();
    static Event<FeatureItem&>& onFeatureUpgrade();
    static Event<>& onSaveRequired();

    // Totals
    static int GetCurrencyAmountBy(const Currency& currency) { return Data().GetCurrencyAmountBy(currency); }
    static int TotalMoney();
    static int TotalTicket();
    static int TotalDiamond();
    static int TotalKey();
    static bool CanBuy(int price) { return TotalMoney() >= price; }
    static bool CanBuyWithTicket(int price) { return TotalTicket() >= price; }

    // Earning and spending. A spend takes at most what is held, and returns what it took.
    static void EarnCurrency(int amount, Currency& currency);
    static void EarnMoney(int amount);
    static int SpendCurrency(int amount, Currency& currency);
    static int SpendMoney(int amount);
    static void SetCurrency(int amount, Currency& currency); // Unannounced.
    // A grant that reaches the player later: saved at once, held and announced only when it is earned.
    static void PromiseCurrency(int amount, Currency& currency);
    static void EarnPromisedCurrency(int amount, Currency& currency);

    // Records; null for an item that has none.
    static RecordTable<BuildingPersistData>& Buildings() { return Data().buildings; }
    static RecordTable<CharacterPersistData>& Characters() { return Data().characters; }
    static RecordTable<FeaturePersistData>& Features() { return Data().features; }
    static RecordTable<ZonePersistData>& Zones() { return Data().zones; }
    static std::shared_ptr<BuildingPersistData> GetBuildingData(const BuildingItem& item);
    static std::shared_ptr<CharacterPersistData> GetCharacterData(const CharacterItem& item);
    static std::shared_ptr<FeaturePersistData> GetFeatureData(const FeatureItem& item);

    // For a record made outside the inventory: files it unless the key is taken. Nothing is written to disk.
    static void SaveData(std::shared_ptr<BuildingPersistData> record, const std::string& dataKey);
    static void SaveData(std::shared_ptr<CharacterPersistData> record, const std::string& dataKey);
    static void SaveData(std::shared_ptr<FeaturePersistData> record, const std::string& dataKey);
    static void CombineBuildingRemoteConfigs(BuildingPersistData& record);
    static void CombineCharacterRemoteConfigs(CharacterPersistData& record);

    // Purchases. Each tells whether it happened, and changes nothing if it did not.
    static bool UpgradeBuildingLevel(BuildingItem& item, int price, BuildingUpgradeType type, bool isFree);
    static bool UpgradeCharacterLevel(CharacterItem& item, int price, CharacterUpgradeType type, bool isFree);
    static bool UpgradeCharacterLevelWithTicket(CharacterItem& item, int price, CharacterUpgradeType type);
    static bool UpgradeFeatureLevel(FeatureItem& item, int price, FeatureUpgradeType type, bool isFree);
    static bool UpgradeFeatureWithTicket(FeatureItem& item, int price, FeatureUpgradeType type);
    static bool BuyWorker(CharacterPersistData& record, int price, bool isFree);
    static bool BuyWorkerWithTicket(CharacterPersistData& record, int price);

    // For those who change a record themselves.
    static void OnCurrencyChange(Currency& currency, int changeAmount);
    static void OnBuildingLevelUpgrade(Building& building);
    static void OnBuildingLevelUpgrade(BuildingItem& item);
    static void OnBuildingUnlock(Building& building);
    static void OnCharacterBuy(CharacterItem& item);
    static void OnCharacterLevelUpgrade(CharacterItem& item);
    static void OnFeatureUpgrade(FeatureItem& item);

    static std::string FileInventoryPath();
    static std::string FileBuildingsPath();
    static std::string FileCharactersPath();
    static std::string FileZonesPath();

private:
    Ref<IdleReferences> _idleReferences;
    Ref<IdleEvents> _events;
    IdleData _idleData;
    bool _didInit = false;
    bool _isCreatedState = false;
};

} // namespace VornikStudio
