/*
 * Holds the player's switches, milestones, dates and purse in one PersistData record, saved under
 * a single key. The setters go through Store, which writes the field and then saves the whole
 * record. The free functions at the end read the switches and answer on when there is no manager.
 */
#include "framework/core/saves/persist_manager.h"

#include "framework/core/hud/menu_manager.h"
#include "framework/core/settings/game_settings.h"

namespace VornikStudio {

void Incremental::Describe(Fields& fields) {
    fields("oldPrice", oldPrice)("price", price)("level", level);
}

void PersistData::Describe(Fields& fields) {
    fields("isSoundEnabled", isSoundEnabled)("isHapticsEnabled", isHapticsEnabled)("isMusicEnabled", isMusicEnabled);
    fields("isTutorialDone", isTutorialDone)("money", money)("onboardingDoneNumber", onboardingDoneNumber);
    fields("nextDailyRewardDate", nextDailyRewardDate)("nextDailyQuestDate", nextDailyQuestDate);
    fields("claimedRewardCount", claimedRewardCount)("passedQuestDayCount", passedQuestDayCount);
    fields("incrementals", incrementals)("isOpenedPlommiland", isOpenedPlommiland);
    fields("isOpenedBefore", isOpenedBefore)("isDiamondSystemActive", isDiamondSystemActive);
}

// Both dates start at the present local time, and LoadData may then overwrite them with saved
// ones.
PersistManager::PersistManager() {
    // Checking content makes components with no clock at hand.
    if (const auto* clock = World::Current().GetHost().Find<Platform::Clock>())
        _data.nextDailyRewardDate = _data.nextDailyQuestDate = clock->LocalNow();
}

void PersistManager::Describe(Fields& fields) {
    fields.Status("data", _data);
}

void PersistManager::SaveData() {
    Saves::Save(DataKey(), _data, GameSettings::Current().AppendFilePath(DataKey()));
}

void PersistManager::LoadData() {
    Saves::TryLoad(DataKey(), _data, GameSettings::Current().AppendFilePath(DataKey()));
}

int PersistManager::EarnMoney(int amount) {
    // SetMoney saves before the menu is told. With 100 in the purse, SpendMoney(30) arrives as
    // -30, stores 70 and returns 70.
    SetMoney(_data.money + amount);
    // The menu may be absent; the money is stored all the same.
    if (const Ref<MenuManager> menu = MenuManager::Instance())
        menu->SetMoneyText(_data.money);
    return _data.money;
}

void PersistManager::AddIncremental(const std::string& key, Incremental incremental) {
    // This check has to come first, because operator[] below creates the entry.
    if (_data.incrementals.contains(key))
        throw std::invalid_argument("there is already an incremental called " + key);
    Store(_data.incrementals[key], incremental);
}

void PersistManager::UpdateIncremental(const std::string& key, Incremental incremental) {
    // An unknown key is ignored: no entry is added and nothing is saved.
    if (Incremental* stored = _data.incrementals.Find(key))
        Store(*stored, incremental);
}

bool IsSoundOn() {
    const Ref<PersistManager> settings = PersistManager::Instance();
    return !settings || settings->SoundsEnabled();
}

bool IsMusicOn() {
    const Ref<PersistManager> settings = PersistManager::Instance();
    // With sound off and music on this gives false, yet the music switch keeps its value for when
    // sound returns.
    return !settings || (settings->SoundsEnabled() && settings->MusicEnabled());
}

bool AreHapticsOn() {
    const Ref<PersistManager> settings = PersistManager::Instance();
    return !settings || settings->HapticsEnabled();
}

} // namespace VornikStudio
