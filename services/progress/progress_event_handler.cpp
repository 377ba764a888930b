/*
 * Counts rewarded ads and minutes played, and sends an attribution event when a counter reaches a
 * milestone. Saved counters are loaded at creation and filled up from the designer lists; at
 * start, one routine counts time and another waits for the ad layer to listen for paid ads. Both
 * sources meet in `IncreaseProgress`, which steps one counter and asks for a save. Saves are
 * delayed and grouped, so the file may lag a few seconds behind memory.
 */
#include "services/progress/progress_event_handler.h"

#include "engine/content/fields.h"
#include "engine/scene/world.h"
#include "framework/core/utilities/v_logger.h"
#include "platform/save_store.h"
#include "services/ads/mediation_ads_manager.h"
#include "services/analytics/analytics_manager.h"

namespace VornikStudio {

void ProgressEventBlock::Describe(Fields& fields) {
    fields("androidKey", androidKey)("iosKey", iosKey)("target", target);
}

void ProgressEventContainer::Describe(Fields& fields) {
    fields("progressEventType", progressEventType)("eventBlockList", eventBlockList)("progress", progress);
}

// Targets are compared for equality, which is enough because progress moves by one. With targets
// -1, 3 and 5, the step from 2 to 3 sends the first two, then removes the 3 and leaves -1 and 5.
void ProgressEventContainer::IncreaseValue() {
    progress += 1;
    // The reached blocks are copied because erasing from the list shifts its elements and would
    // invalidate references into it. Each copy is then found again by value; of two equal blocks
    // with a target, each pass removes one.
    std::vector<ProgressEventBlock> reached;
    std::ranges::copy_if(eventBlockList, std::back_inserter(reached), [this](const ProgressEventBlock& block) {
        return block.target == ProgressEventBlock::kEveryStep || block.target == progress;
    });
    for (const ProgressEventBlock& block : reached) {
        const auto listed = std::ranges::find(eventBlockList, block);
        if (listed == eventBlockList.end())
            continue;
        if (const Ref<AnalyticsManager> analytics = AnalyticsManager::Instance())
            analytics->SendProgressRewardedEvent(&block.androidKey);
        if (block.target != ProgressEventBlock::kEveryStep)
            eventBlockList.erase(listed);
    }
}

// The SDK holds a reference to this handler as a listener, so it has to be removed before the
// handler goes.
ProgressEventHandler::~ProgressEventHandler() {
    if (_listenedSdk)
        _listenedSdk->RemoveListener(*this);
}

void ProgressEventHandler::Describe(Fields& fields) {
    fields("progressContainers", progressContainers);
}

void ProgressEventHandler::OnCreate() {
    Singleton::OnCreate();
    LoadData();
}

void ProgressEventHandler::LoadData() {
    try {
        if (Saves::KeyExists(kDataKey, kDataKey))
            Saves::TryLoad(kDataKey, _rewardBlocks, kDataKey);
    } catch (const std::exception& error) {
        VLogger::LogWarning(fmt::format("Load failed -- {}: {}", kDataKey, error.what()));
    }
    // A file that could not be read, or that came from a list without some counter, still gets every counter.
    FillMissingFromDesigner();
}

// A saved counter wins over the designer's, keeping its progress and used-up milestones. As a
// result, edits to a designer list do not reach an install that already has that type saved.
void ProgressEventHandler::FillMissingFromDesigner() {
    for (const ProgressEventContainer& container : progressContainers)
        if (!_rewardBlocks.contains(container.progressEventType))
            _rewardBlocks[container.progressEventType] = container;
}

// Null when the type is neither in the save nor in the designer lists.
const ProgressEventContainer* ProgressEventHandler::Container(ProgressEventType type) const {
    return _rewardBlocks.Find(type);
}

void ProgressEventHandler::OnStart() {
    Start(CountPlayTime());
    Start(ListenForRewardedAds());
}

Routine ProgressEventHandler::ListenForRewardedAds() {
    // Start-up binds the ad layer before this starts; a scene without start-up may bind it a little later.
    co_await Until([] { return static_cast<bool>(AdsManager::Instance()); });
    const Ref<AdsManager> ads = AdsManager::Instance();
    // The ad layer may already be initialized by now, in which case its event may not come again;
    // hence the direct call.
    if (ads->IsInitialized())
        InitEvents();
    else
        ads->onAdsManagerInitialized.Subscribe(this, [this] { InitEvents(); });
}

// Only the mediation manager offers an SDK to listen to; with another manager this does nothing.
// The stored pointer also keeps a repeated call from adding the listener twice, which would count
// each ad twice.
void ProgressEventHandler::InitEvents() {
    auto* mediation = dynamic_cast<MediationAdsManager*>(AdsManager::Instance().Get());
    if (!mediation || _listenedSdk)
        return;
    _listenedSdk = &mediation->Sdk();
    _listenedSdk->AddListener(*this);
}

void ProgressEventHandler::OnRewardedRevenuePaid(const Platform::AdInfo&) {
    // The step is posted to the world instead of being taken inside the SDK's callback.
    World::Current().Post(this, [this] { IncreaseProgress(ProgressEventType::Rewarded); });
}

void ProgressEventHandler::IncreaseProgress(ProgressEventType type) {
    // A type with no list anywhere has nothing to send; its steps are not kept.
    if (ProgressEventContainer* container = _rewardBlocks.Find(type)) {
        container->IncreaseValue();
        SaveData();
    }
}

Routine ProgressEventHandler::CountPlayTime() {
    while (true) {
        // Waiting comes first, so only full periods count: 150 seconds of play give two steps, and
        // the last 30 are not carried over to the next run.
        co_await RealSeconds(_gamePlayCounter.seconds);
        IncreaseProgress(ProgressEventType::TimeSpent);
    }
}

void ProgressEventHandler::SaveData() {
    // The flag means a write is already waiting. Steps at seconds 0, 2 and 4 start one wait, and
    // the write at second 5 contains all three, because it reads the counters only then.
    if (std::exchange(_hasRequestSent, true))
        return;
    Start(WriteLater());
}

Routine ProgressEventHandler::WriteLater() {
    co_await RealSeconds(kSaveDelaySeconds);
    // Lowered before the write, so that the next step can ask for a new one. If it stayed up,
    // nothing more would be saved in this run.
    _hasRequestSent = false;
    Write();
}

// A failed write deletes the file and tries once more. If that fails too, the counters stay in
// memory and the next step's save tries again.
void ProgressEventHandler::Write() {
    try {
        Saves::Save(kDataKey, _rewardBlocks, kDataKey);
    } catch (const std::exception& error) {
        VLogger::LogWarning(fmt::format("Writing {} failed, so it is written afresh: {}", kDataKey, error.what()));
        try {
            Service<Platform::SaveStore>().DeleteFile(kDataKey);
            Saves::Save(kDataKey, _rewardBlocks, kDataKey);
        } catch (const std::exception& again) {
            VLogger::LogError(fmt::format("Writing {} failed again: {}", kDataKey, again.what()));
        }
    }
}

} // namespace VornikStudio
