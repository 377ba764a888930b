// Draws the views that the desktop plugin is asked to show (alert, forced update, offline, consent and blocked
// pop-ups) with the game's own interface, newest in front. Each works while game time stands still; the offline
// view's button asks the SDK to retry, the consent button accepts, and links open only web and store addresses.
#pragma once

#include "engine/scene/component.h"
#include "platform/publishing_plugin.h"

#include <string_view>

namespace ZephrinSDK::Core {

class ZephrinViews : public Engine::Component {
public:
    static constexpr std::string_view kTemplate = "ui/sdk/view";

    // Whether `url` is a web or store address that a link may open.
    static bool IsOpenableLink(std::string_view url);

    // The views shown now, oldest first.
    std::vector<Engine::Object*> Open() const;

private:
    void OnUpdate() override;
    void Show(const Platform::PublishingView& view);

    std::vector<Engine::Ref<Engine::Object>> _open;
};

} // namespace ZephrinSDK::Core
