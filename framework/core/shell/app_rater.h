// Asks the store for its rating dialog once a run, after the player has played for a remotely set time. A player
// once sent to the store page is not asked again.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/component.h"
#include "framework/core/prelude.h"
#include "framework/core/saves/saves.h"

#include <string>

namespace VornikStudio {

struct AppRaterPersistData {
    bool didShown = false;
    bool didOpenStorePage = false;

    void Describe(Fields& fields);
};

class AppRater : public Component, public ISaveData {
public:
    enum class ShowType { Time, LevelBased };
    static constexpr std::string_view DataFile = "PersistData";

    ShowType showType = ShowType::Time;
    float showAfterTime = 0; // Seconds of play.

    void Describe(Fields& fields) override;

    std::string DataKey() const override { return "AppRater"; }
    void SaveData() override;
    void LoadData() override;
    virtual void LoadRemoteConfig();

    void CallInAppReview();
    void OpenStoragePage();
    void ShowAfter(Object& object, float delay);

    const AppRaterPersistData& PersistData() const { return _persistData; }
    bool DidFire() const { return _didFired; }

private:
    void OnStart() override;
    void OnUpdate() override;

    AppRaterPersistData _persistData;
    std::string _url;
    float _timer = 0;
    bool _shouldStartTimer = false;
    bool _didFired = false;
};
ENGINE_ENUM_NAMES(AppRater::ShowType, Time, LevelBased)

} // namespace VornikStudio
