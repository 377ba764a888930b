/*
 * Requests the store's review prompt once a set time has run, and can open the store page. OnStart
 * waits for the remote settings, then loads the saved flags, which decide whether the timer runs
 * and whether the object stays active. OnUpdate adds up the time and calls CallInAppReview.
 */
#include "framework/core/shell/app_rater.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/time.h"
#include "engine/scene/world.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/core/settings/app_settings.h"
#include "framework/core/utilities/v_logger.h"
#include "platform/links.h"
#include "platform/store_review.h"

namespace VornikStudio {

void AppRaterPersistData::Describe(Fields& fields) {
    fields("didShown", didShown)("didOpenStorePage", didOpenStorePage);
}

void AppRater::Describe(Fields& fields) {
    fields("showType", showType)("showAfterTime", showAfterTime);
    fields.Status("timer", _timer).Status("didFire", _didFired).Status("isWaiting", _shouldStartTimer);
    fields.Method("CallInAppReview", [this] { CallInAppReview(); });
}

void AppRater::OnStart() {
    _url = AppSettings::Current().StorePageAddress();
    // Deciding on the built-in values would switch it off for the run before the real ones arrive.
    if (RemoteConfigData::IsReady()) {
        // The order matters: LoadRemoteConfig sets the object active or not, and LoadData may then
        // switch it off. The other way round, the remote flag could switch it on again.
        LoadRemoteConfig();
        LoadData();
        return;
    }
    RemoteConfigData::OnReady().Subscribe(this, [this] {
        LoadRemoteConfig();
        LoadData();
    });
}

void AppRater::LoadRemoteConfig() {
    const RemoteConfig& configs = RemoteConfigData::Configs();
    showAfterTime = configs.appRatingDuration;
    GetObject().SetActive(configs.isAppRatingActive);
}

void AppRater::SaveData() {
    Saves::Save(DataKey(), _persistData, DataFile);
}

void AppRater::LoadData() {
    // Reset first, because TryLoad leaves the value as it was when nothing can be read, and flags
    // from an earlier load would remain.
    _persistData = {};
    Saves::TryLoad(DataKey(), _persistData, DataFile);
    if (showType == ShowType::Time) {
        // In this mode didOpenStorePage alone stops the timer, but the object is switched off only
        // when didShown is set too. With didShown alone the timer still runs.
        _shouldStartTimer = !_persistData.didOpenStorePage;
        if (_persistData.didOpenStorePage && _persistData.didShown)
            GetObject().SetActive(false);
    } else {
        // Without the timer OnUpdate does nothing, and didShown alone is enough to switch the
        // object off.
        _shouldStartTimer = false;
        if (_persistData.didShown)
            GetObject().SetActive(false);
    }
}

void AppRater::OnUpdate() {
    if (!_shouldStartTimer || _didFired)
        return;
    _timer += Time::Delta();
    if (_timer < showAfterTime)
        return;
    _timer = 0;
    // LoadData does not clear this flag, so the timer fires at most once for a component, even if
    // the data is loaded again.
    _didFired = true;
    CallInAppReview();
}

void AppRater::CallInAppReview() {
    Platform::StoreReview& review = Service<Platform::StoreReview>();
    const Life life = GetLife();
    review.RequestReviewFlow([&review, life](std::optional<Platform::ReviewInfo> info) {
        // The store may answer after the component has gone; the review service outlives it.
        if (info && life.IsAlive())
            review.LaunchReviewFlow(*info);
    });
}

void AppRater::OpenStoragePage() {
    // OnStart fills the address, so a call before it ends here and leaves didOpenStorePage unset.
    if (_url.empty()) {
        VLogger::LogWarning("Unable to open URL, invalid OS");
        return;
    }
    _persistData.didOpenStorePage = true;
    Service<Platform::Links>().Open(_url);
}

void AppRater::ShowAfter(Object& object, float delay) {
    object.SetActive(false);
    // The object may be destroyed during the delay, so the callback holds a Ref that it can test
    // instead of the plain reference.
    const Ref<Object> target = object;
    After(delay, [target] {
        if (target)
            target->SetActive(true);
    });
}

} // namespace VornikStudio
