// Which scene the game opens with. It lies at the top of the content folder as "LaunchSettings.json", so that a test
// or a new land can start elsewhere by shadowing one small file.
#pragma once

#include "framework/core/settings/base_settings.h"

namespace App {

class LaunchSettings : public VornikStudio::BaseSettings<LaunchSettings> {
public:
    static constexpr std::string_view kFile = "LaunchSettings.json";

    void Describe(Engine::Fields& fields) override;

    std::string startScene; // "Sandbox" is the content file "scenes/Sandbox.json".

private:
    void OnLoaded() override;
};

} // namespace App
