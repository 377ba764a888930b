/*
 * Turns purchases, earnings and spends into changes of one IdleData in memory and announces them.
 * Init comes first: it builds the default state, loads the save into it and then reports that the
 * inventory is ready. Level upgrades go through BuyLevel and hires through Hire; both check a
 * Payment, change the record, pay and announce last. News has two routes: typed events in a shared
 * Announcements object for code, and the optional event assets of IdleEvents for scene objects.
 */
#include "framework/idle/economy/idle_inventory.h"

#include "engine/content/content.h"
#include "framework/core/hud/menu_manager.h"
#include "framework/idle/economy/idle_events.h"
#include "framework/idle/economy/remote_overlay.h"
#include "platform/log.h"

namespace VornikStudio {
namespace {

struct Announcements {
    Event<Currency&, int> onCurrencyChange;
    Event<> onMoneyEarned;
    Event<> onBuildingLevelUpgrade;
    Event<> onCharacterBuy;
    Event<CharacterItem&> onCharacterUpgrade;
    Event<FeatureItem&> onFeatureUpgrade;
    Event<> onSaveRequired;
};

// Before `Init` there are no references, and every total is 0.
int TotalOf(Ref<Currency> IdleReferences::*currency) {
    const IdleData& data = IdleInventory::Data();
    return data.references ? data.GetCurrencyAmountBy(*((*data.references).*currency)) : 0;
}

// Reads the total back instead of taking an amount, so it has to be called after the change.
void RefreshMoneyText() {
    if (const Ref<MenuManager> menu = MenuManager::Instance())
        menu->SetMoneyText(IdleInventory::TotalMoney());
}

template <class Record>
void File(RecordTable<Record>& table, std::shared_ptr<Record> record, const std::string& dataKey) {
    // The first record under a key wins. A later one is dropped, so pointers already taken from
    // the table still name the filed record.
    if (record && !table.contains(dataKey))
        table[dataKey] = std::move(record);
}

// The way a purchase is paid.
struct Payment {
    enum class With { Nothing, Money, Tickets };

    With with;
    int price;

    // A free purchase carries its price but ignores it: InMoney(50, true) is affordable with a
    // total of 0, and Pay then takes nothing.
    static Payment InMoney(int price, bool isFree) { return {isFree ? With::Nothing : With::Money, price}; }
    static Payment InTickets(int price) { return {With::Tickets, price}; }

    bool IsAffordable() const {
        return with == With::Nothing ||
               (with == With::Money ? IdleInventory::CanBuy(price) : IdleInventory::CanBuyWithTicket(price));
    }

    // Call this only once IsAffordable has agreed. A spend takes at most what is held, so a price
    // of 50 against a total of 30 would take just 30.
    void Pay() const {
        if (with == With::Money)
            IdleInventory::SpendMoney(price);
        else if (with == With::Tickets)
            IdleInventory::SpendCurrency(price, *IdleInventory::References().ticketCurrency);
    }
};

// The announcement comes last, so that a save it sets off holds both the new level and the new total.
template <class Record, class Item, class UpgradeType>
bool BuyLevel(const std::shared_ptr<Record>& record, Item& item, UpgradeType type, Payment payment,
              void (*announce)(Item&)) {
    // The order of the tests matters. UpgradeLevel changes the record, so it is tried only when
    // the record exists and the price can be met; if it refuses, the return comes before Pay and
    // nothing is charged.
    if (!record || !payment.IsAffordable() || !record->UpgradeLevel(type))
        return false;
    payment.Pay();
    announce(item);
    return true;
}

bool Hire(CharacterPersistData& record, Payment payment) {
    if (!payment.IsAffordable())
        return false;
    // No later step can refuse the hire, and both the count and the total are changed before
    // OnCharacterBuy asks for a save.
    ++record.buyCount;
    payment.Pay();
    IdleInventory::OnCharacterBuy(record.GetIdleItem());
    return true;
}

} // namespace

// Set-up

void IdleInventory::Describe(Fields& fields) {
    fields("idleReferences", _idleReferences).Status("currencies", _idleData.currencies);
}

void IdleInventory::Init() {
    // After a success, a repeated call must not load the save over live totals. After a failure
    // the flag is still false, so another call tries again; defaults that were already built are
    // kept, since CreateDefaultData has a flag of its own.
    if (_didInit)
        return;
    // A broken economy must not stop start-up, but it must not pass unnoticed either; nothing is saved until it works.
    try {
        CreateDefaultData();
        LoadData();
    } catch (const std::exception& error) {
        Platform::Log::Error("The economy could not start: {}", error.what());
        return;
    }
    // Set before the news goes out, so that a listener that calls SaveData at once is not turned
    // away.
    _didInit = true;
    Events().InvokeInventoryReady();
}

void IdleInventory::CreateDefaultData() {
    if (_isCreatedState)
        return;
    if (!_idleReferences)
        _idleReferences = LoadAsset<IdleReferences>(IdleReferences::kDefaultPath);
    _idleData = IdleData::CreateState(*_idleReferences);
    _isCreatedState = true;
}

IdleData& IdleInventory::Data() {
    return Instance()->_idleData;
}

IdleEvents& IdleInventory::Events() {
    IdleInventory& inventory = *Instance();
    if (!inventory._events) {
        // Without an IdleEvents beside the inventory, an empty one is added. Its channels are
        // null, which Raise skips, so callers get a valid reference either way.
        IdleEvents* beside = inventory.GetObject().Get<IdleEvents>();
        inventory._events = beside ? beside : &inventory.GetObject().Add<IdleEvents>();
    }
    return *inventory._events;
}

// Totals

int IdleInventory::TotalMoney() {
    return TotalOf(&IdleReferences::moneyCurrency);
}

int IdleInventory::TotalTicket() {
    return TotalOf(&IdleReferences::ticketCurrency);
}

int IdleInventory::TotalDiamond() {
    return TotalOf(&IdleReferences::diamondCurrency);
}

int IdleInventory::TotalKey() {
    return TotalOf(&IdleReferences::keyCurrency);
}

void IdleInventory::EarnCurrency(int amount, Currency& currency) {
    Data().AddAmount(currency, amount);
    OnCurrencyChange(currency, amount);
}

// Adds two steps that EarnCurrency leaves out even for the money currency: the onMoneyEarned event
// and the new HUD text.
void IdleInventory::EarnMoney(int amount) {
    EarnCurrency(amount, *References().moneyCurrency);
    onMoneyEarned()();
    RefreshMoneyText();
}

int IdleInventory::SpendCurrency(int amount, Currency& currency) {
    if (!Data().HasCurrency(currency))
        return 0;
    // With 50 held, a request for 80 takes and returns 50. A negative request becomes 0, so a
    // spend cannot raise a total; it is still announced, with a change of 0.
    const int spent = std::clamp(amount, 0, GetCurrencyAmountBy(currency));
    Data().AddAmount(currency, -spent);
    OnCurrencyChange(currency, -spent);
    return spent;
}

int IdleInventory::SpendMoney(int amount) {
    const int spent = SpendCurrency(amount, *References().moneyCurrency);
    RefreshMoneyText();
    return spent;
}

void IdleInventory::SetCurrency(int amount, Currency& currency) {
    Data().SetAmount(currency, amount);
}

void IdleInventory::PromiseCurrency(int amount, Currency& currency) {
    if (amount <= 0)
        return;
    Data().AddPromised(currency, amount);
    // Asked for after the promise is recorded, so that the save includes it.
    onSaveRequired()();
}

void IdleInventory::EarnPromisedCurrency(int amount, Currency& currency) {
    // The promise shrinks by at most what is outstanding: with 30 promised, earning 50 leaves 0
    // promised and adds 50 to the total. This comes before the grant is announced, so that a save
    // made by a listener does not hold the prize twice, as promise and as total.
    Data().AddPromised(currency, -std::min(amount, Data().PromisedAmount(currency)));
    EarnCurrency(amount, currency);
}

// Records

std::shared_ptr<BuildingPersistData> IdleInventory::GetBuildingData(const BuildingItem& item) {
    return Data().GetBuildingDataBy(item);
}

std::shared_ptr<CharacterPersistData> IdleInventory::GetCharacterData(const CharacterItem& item) {
    return Data().GetCharacterDataBy(item);
}

std::shared_ptr<FeaturePersistData> IdleInventory::GetFeatureData(const FeatureItem& item) {
    return Data().GetEconomyDataBy(item);
}

void IdleInventory::SaveData(std::shared_ptr<BuildingPersistData> record, const std::string& dataKey) {
    File(Buildings(), std::move(record), dataKey);
}

void IdleInventory::SaveData(std::shared_ptr<CharacterPersistData> record, const std::string& dataKey) {
    File(Characters(), std::move(record), dataKey);
}

void IdleInventory::SaveData(std::shared_ptr<FeaturePersistData> record, const std::string& dataKey) {
    File(Features(), std::move(record), dataKey);
}

void IdleInventory::CombineBuildingRemoteConfigs(BuildingPersistData& record) {
    RemoteOverlay::Apply(record);
}

void IdleInventory::CombineCharacterRemoteConfigs(CharacterPersistData& record) {
    RemoteOverlay::Apply(record, Data());
}

// Purchases

bool IdleInventory::UpgradeBuildingLevel(BuildingItem& item, int price, BuildingUpgradeType type, bool isFree) {
    // OnBuildingLevelUpgrade has two overloads; the BuildingItem passed as the item selects the
    // one that takes an item.
    return BuyLevel(GetBuildingData(item), item, type, Payment::InMoney(price, isFree), OnBuildingLevelUpgrade);
}

bool IdleInventory::UpgradeCharacterLevel(CharacterItem& item, int price, CharacterUpgradeType type, bool isFree) {
    return BuyLevel(GetCharacterData(item), item, type, Payment::InMoney(price, isFree), OnCharacterLevelUpgrade);
}

bool IdleInventory::UpgradeCharacterLevelWithTicket(CharacterItem& item, int price, CharacterUpgradeType type) {
    return BuyLevel(GetCharacterData(item), item, type, Payment::InTickets(price), OnCharacterLevelUpgrade);
}

bool IdleInventory::UpgradeFeatureLevel(FeatureItem& item, int price, FeatureUpgradeType type, bool isFree) {
    return BuyLevel(GetFeatureData(item), item, type, Payment::InMoney(price, isFree), OnFeatureUpgrade);
}

bool IdleInventory::UpgradeFeatureWithTicket(FeatureItem& item, int price, FeatureUpgradeType type) {
    return BuyLevel(GetFeatureData(item), item, type, Payment::InTickets(price), OnFeatureUpgrade);
}

bool IdleInventory::BuyWorker(CharacterPersistData& record, int price, bool isFree) {
    return Hire(record, Payment::InMoney(price, isFree));
}

bool IdleInventory::BuyWorkerWithTicket(CharacterPersistData& record, int price) {
    return Hire(record, Payment::InTickets(price));
}

// Announcements

Event<Currency&, int>& IdleInventory::onCurrencyChange() {
    return Shared<Announcements>().onCurrencyChange;
}

Event<>& IdleInventory::onMoneyEarned() {
    return Shared<Announcements>().onMoneyEarned;
}

Event<>& IdleInventory::onBuildingLevelUpgrade() {
    return Shared<Announcements>().onBuildingLevelUpgrade;
}

Event<>& IdleInventory::onCharacterBuy() {
    return Shared<Announcements>().onCharacterBuy;
}

Event<CharacterItem&>& IdleInventory::onCharacterUpgrade() {
    return Shared<Announcements>().onCharacterUpgrade;
}

Event<FeatureItem&>& IdleInventory::onFeatureUpgrade() {
    return Shared<Announcements>().onFeatureUpgrade;
}

Event<>& IdleInventory::onSaveRequired() {
    return Shared<Announcements>().onSaveRequired;
}

void IdleInventory::OnCurrencyChange(Currency& currency, int changeAmount) {
    IdleEvents::Raise(Events().onCurrencyChange, &currency);
    onCurrencyChange()(currency, changeAmount);
}

void IdleInventory::OnBuildingLevelUpgrade(Building& building) {
    onBuildingLevelUpgrade()();
    IdleEvents::Raise(Events().onBuildingLevelUpgrade, &building);
}

// Unlike hires and character or feature levels, this asks for no save itself. The new level stays
// in memory until a listener or a later request has it written.
void IdleInventory::OnBuildingLevelUpgrade(BuildingItem& item) {
    onBuildingLevelUpgrade()();
    IdleEvents::Raise(Events().onBuildingLevelUpgrade, &item);
}

void IdleInventory::OnBuildingUnlock(Building& building) {
    IdleEvents::Raise(Events().onBuildingUnlock, &building);
    onSaveRequired()();
}

void IdleInventory::OnCharacterBuy(CharacterItem& item) {
    IdleEvents::Raise(Events().onCharacterBuy, &item);
    onCharacterBuy()();
    // Comes last, so that what the listeners above change can still get into this save.
    onSaveRequired()();
}

void IdleInventory::OnCharacterLevelUpgrade(CharacterItem& item) {
    IdleEvents::Raise(Events().onCharacterLevelUpgrade, &item);
    onCharacterUpgrade()(item);
    onSaveRequired()();
}

// Features have no channel in IdleEvents, so only subscribers in code hear of this.
void IdleInventory::OnFeatureUpgrade(FeatureItem& item) {
    onFeatureUpgrade()(item);
    onSaveRequired()();
}

} // namespace VornikStudio
