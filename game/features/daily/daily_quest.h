// One task of the day's quests and its thirteen kinds. A quest counts one kind of game event up to its target, then
// stops counting and waits for its prize to be claimed in the quest pop-up. The controller creates the quests from the
// remote list each time a land is wired; a kind listens from `ActivateQuest` until `DestroyQuest`.
#pragma once

#include "framework/core/remote/reward_records.h"
#include "game/prelude.h"

#include <memory>
#include <string>
#include <string_view>

namespace Game {

class DailyQuestController;
class DailyQuestPanel;

namespace DailyQuestKeys {
inline constexpr std::string_view ProduceChocolate = "produce_chocolate";
inline constexpr std::string_view RideRewardedDuck = "rewarded_duck";
inline constexpr std::string_view UpgradePlayer = "upgrade_player";
inline constexpr std::string_view ServeCustomer = "serve_customer";
inline constexpr std::string_view ServeCar = "serve_car";
inline constexpr std::string_view ProduceMilkshake = "produce_milkshake";
inline constexpr std::string_view CleanTable = "clean_table";
inline constexpr std::string_view OpenTable = "open_table";
inline constexpr std::string_view MowGrassField = "mow_grass_field";
inline constexpr std::string_view OpenGrassField = "open_grass_land";
inline constexpr std::string_view ProducePlommiPack = "produce_plommipack";
inline constexpr std::string_view ProducePlommi = "produce_plommi";
inline constexpr std::string_view ServeVipCustomer = "serve_vip_customer";
inline constexpr std::string_view MoneyPrize = "money_prize";
} // namespace DailyQuestKeys

class DailyQuest : public Tracked {
public:
    // Whenever a quest completes; the HUD button's exclamation mark listens.
    static Event<>& onQuestCompleted();

    bool isCompleted = false;
    bool isPrizeClaimed = false;
    QuestData questData;
    int currentQuestProgress = 0;
    int targetAmount = 0;

    DailyQuest(QuestData data, DailyQuestController& controller);
    ~DailyQuest() override = default;

    virtual void ActivateQuest() = 0;
    virtual void DestroyQuest() = 0;
    virtual void CompleteQuest();
    virtual std::string QuestDescription() const = 0;

    void SetQuestPanel(DailyQuestPanel& panel);
    DailyQuestPanel* Panel() const { return _dailyQuestPanel.Get(); }
    void UpdateAmount();
    void InstantComplete();
    void ClaimReward();
    void DeactivateQuest();
    void PrizeClaimed();
    void UpdateQuestState();

protected:
    // The remote text when there is one, else the kind's, with the target for "{0}".
    std::string Described(std::string_view defaultText) const;
    DailyQuestController& Controller() const { return _dailyQuestController; }

private:
    Ref<DailyQuestPanel> _dailyQuestPanel;
    DailyQuestController& _dailyQuestController;
};

// The kind that the key names; a key that names none counts chocolate.
std::unique_ptr<DailyQuest> CreateDailyQuest(const QuestData& data, DailyQuestController& controller);

} // namespace Game
