// Tells attribution how far a player has come, by two counters: rewarded ads watched to the end and minutes played.
// A milestone with a target is sent once an install, when its counter reaches the target, and then leaves the list;
// one with the target -1 is sent at every step. The counters and what is left of the lists have their own file.
#pragma once

#include "engine/base/ordered_map.h"
#include "framework/core/saves/saves.h"
#include "framework/core/singleton.h"
#include "platform/ad_mediation.h"

namespace VornikStudio {

enum class ProgressEventType { Rewarded = 0, Interstitial = 1, TimeSpent = 2 };
ENGINE_ENUM_NAMES(ProgressEventType, Rewarded, Interstitial, TimeSpent)

struct ProgressEventBlock {
    static constexpr int kEveryStep = -1;

    std::string androidKey; // The attribution event token sent here.
    std::string iosKey;     // Not sent by this build.
    int target = kEveryStep;

    void Describe(Fields& fields);
    bool operator==(const ProgressEventBlock&) const = default;
};

struct ProgressEventContainer {
    ProgressEventType progressEventType = ProgressEventType::Rewarded;
    std::vector<ProgressEventBlock> eventBlockList; // Those not used up yet, in designer order.
    int progress = 0;

    void Describe(Fields& fields);
    // One step: sends what it reaches, and drops the milestones that are now used up.
    void IncreaseValue();
};

// The play-time counter: a step each minute of real time while the handler runs.
struct GamePlayCounter {
    float seconds = 60;
};

class ProgressEventHandler : public Singleton<ProgressEventHandler>,
                             public ISaveData,
                             public Platform::AdMediationListener {
public:
    static constexpr std::string_view kDataKey = "AdjustEventHandler";
    static constexpr float kSaveDelaySeconds = 5; // Real time.

    ~ProgressEventHandler() override;

    std::vector<ProgressEventContainer> progressContainers; // Designer data: a new install's lists.

    void Describe(Fields& fields) override;

    std::string DataKey() const override { return std::string(kDataKey); }
    void LoadData() override;
    void SaveData() override; // After a short wait, so that a burst of steps is one write.

    void IncreaseProgress(ProgressEventType type);
    void InitEvents();

    const ProgressEventContainer* Container(ProgressEventType type) const;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnRewardedRevenuePaid(const Platform::AdInfo& ad) override;
    void FillMissingFromDesigner();
    Routine CountPlayTime();
    Routine ListenForRewardedAds();
    Routine WriteLater();
    void Write();

    OrderedMap<ProgressEventType, ProgressEventContainer> _rewardBlocks;
    GamePlayCounter _gamePlayCounter;
    Platform::AdMediation* _listenedSdk = nullptr;
    bool _hasRequestSent = false;
};

} // namespace VornikStudio
