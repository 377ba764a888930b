// The soft or hard update prompt. Its button leads to the store; closing it counts as skipping the update.
#pragma once

#include "framework/core/popups/base_pop_up.h"

namespace Engine {
class Label;
}

namespace VornikStudio {

class AppVersionChecker;

class VersionUpgradePopUp : public BasePopUp {
public:
    Ref<Label> title;
    Ref<Label> description;
    Ref<Button> updateButton;
    Ref<AppVersionChecker> appVersionChecker;

    void Describe(Fields& fields) override;

    void Initialize(PopUpCanvas& canvas) override;
    // Closes the others and dims the land first.
    void OpenPopUp() override;

private:
    void OnDestroy() override;
};

} // namespace VornikStudio
