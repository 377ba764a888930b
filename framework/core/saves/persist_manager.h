// The settings and counters that belong to the player rather than to a land. Every change is saved at once.
// Start-up calls `Initialize`; until then readers see the defaults.
#pragma once

#include "framework/core/saves/saves.h"
#include "framework/core/singleton.h"

namespace VornikStudio {

struct Incremental {
    int oldPrice = 0;
    int price = 0;
    int level = 0;

    void Describe(Fields& fields);
};

struct PersistData {
    bool isSoundEnabled = true;
    bool isHapticsEnabled = true;
    bool isMusicEnabled = true; // Under the sound switch: music plays only when both are on.
    bool isTutorialDone = false;
    int money = 0;
    int onboardingDoneNumber = 0;
    Platform::DateTime nextDailyRewardDate; // Local time.
    Platform::DateTime nextDailyQuestDate;  // Local time.
    int claimedRewardCount = 0;
    int passedQuestDayCount = 0;
    OrderedMap<std::string, Incremental> incrementals;
    bool isOpenedPlommiland = false;
    bool isOpenedBefore = false;
    bool isDiamondSystemActive = false;

    void Describe(Fields& fields);
};

class PersistManager : public Singleton<PersistManager>, public ISaveData {
public:
    PersistManager();
    void Describe(Fields& fields) override;

    void Initialize() { LoadData(); }

    std::string DataKey() const override { return "PersistData"; }
    void SaveData() override;
    void LoadData() override;

    // The player's switches
    bool SoundsEnabled() const { return _data.isSoundEnabled; }
    void SetSoundsEnabled(bool value) { Store(_data.isSoundEnabled, value); }
    bool HapticsEnabled() const { return _data.isHapticsEnabled; }
    void SetHapticsEnabled(bool value) { Store(_data.isHapticsEnabled, value); }
    bool MusicEnabled() const { return _data.isMusicEnabled; }
    void SetMusicEnabled(bool value) { Store(_data.isMusicEnabled, value); }

    // Milestones
    bool IsOpenedBefore() const { return _data.isOpenedBefore; }
    void SetIsOpenedBefore(bool value) { Store(_data.isOpenedBefore, value); }
    bool IsTutorialDone() const { return _data.isTutorialDone; }
    void SetIsTutorialDone(bool value) { Store(_data.isTutorialDone, value); }
    int OnboardingDoneNumber() const { return _data.onboardingDoneNumber; }
    void SetOnboardingDoneNumber(int value) { Store(_data.onboardingDoneNumber, value); }
    bool IsOpenedPlommiland() const { return _data.isOpenedPlommiland; }
    void SetIsOpenedPlommiland(bool value) { Store(_data.isOpenedPlommiland, value); }
    bool IsDiamondSystemActive() const { return _data.isDiamondSystemActive; }
    void SetIsDiamondSystemActive(bool value) { Store(_data.isDiamondSystemActive, value); }

    // Daily rewards and quests
    Platform::DateTime NextDailyRewardDate() const { return _data.nextDailyRewardDate; }
    void SetNextDailyRewardDate(Platform::DateTime value) { Store(_data.nextDailyRewardDate, value); }
    Platform::DateTime NextDailyQuestDate() const { return _data.nextDailyQuestDate; }
    void SetNextDailyQuestDate(Platform::DateTime value) { Store(_data.nextDailyQuestDate, value); }
    int ClaimedRewardCount() const { return _data.claimedRewardCount; }
    void SetClaimedRewardCount(int value) { Store(_data.claimedRewardCount, value); }
    int PassedQuestDayCount() const { return _data.passedQuestDayCount; }
    void SetPassedQuestDayCount(int value) { Store(_data.passedQuestDayCount, value); }

    // A plain purse and price list, for a game with no inventory. Earning and spending return the new total.
    int Money() const { return _data.money; }
    void SetMoney(int value) { Store(_data.money, value); }
    int EarnMoney(int amount);
    int SpendMoney(int amount) { return EarnMoney(-amount); }
    OrderedMap<std::string, Incremental>& Incrementals() { return _data.incrementals; }
    void AddIncremental(const std::string& key, Incremental incremental); // Throws when the key is taken.
    void UpdateIncremental(const std::string& key, Incremental incremental);

private:
    template <class T>
    void Store(T& field, T value) {
        field = value;
        SaveData();
    }

    PersistData _data;
};

// The player's switches; on while no scene holds the manager.
bool IsSoundOn();
bool IsMusicOn(); // And the sound.
bool AreHapticsOn();

} // namespace VornikStudio
