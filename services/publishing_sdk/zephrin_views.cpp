/*
 * Turns the view requests queued in the desktop plugin into objects built from one shared
 * template. OnUpdate takes the requests and hands each to Show, which picks texts, a main action
 * and links by kind, then wires the buttons. The handlers outlive Show, so they hold copies and a
 * Ref to the view rather than references to the request. Open reports the views that still exist.
 */
#include "services/publishing_sdk/zephrin_views.h"

#include "engine/content/content.h"
#include "engine/content/template.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/label.h"
#include "platform/app_info.h"
#include "platform/links.h"
#include "services/publishing_sdk/zephrin_core.h"
#include "services/publishing_sdk/zephrin_logger.h"

namespace ZephrinSDK::Core {

using Platform::PublishingView;

namespace {

constexpr std::size_t kPopupTexts = 9; // Title, content, button, then text and address of three links.

// A path that the template lacks is passed over, but an object that is found must carry a Label.
void SetText(Engine::Object& view, std::string_view path, const std::string& text) {
    if (Engine::Object* found = view.Find(path))
        found->Require<Engine::Label>().SetText(text);
}

} // namespace

bool ZephrinViews::IsOpenableLink(std::string_view url) {
    const bool isWebOrStore = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://");
    return isWebOrStore && std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

std::vector<Engine::Object*> ZephrinViews::Open() const {
    std::vector<Engine::Object*> open;
    // Closing a view destroys its object but leaves its entry in _open, so entries whose object is
    // gone are left out here.
    for (const auto& view : _open)
        if (view)
            open.push_back(view.Get());
    return open;
}

void ZephrinViews::OnUpdate() {
    // The cast gives null for any other kind of plugin, and then nothing is drawn here.
    auto* plugin = dynamic_cast<Platform::LocalPublishingPlugin*>(&ZephrinCore::Instance().Plugin());
    if (!plugin)
        return;
    for (const PublishingView& view : plugin->TakeViews())
        Show(view);
}

void ZephrinViews::Show(const PublishingView& view) {
    Engine::Object* made = nullptr;
    try {
        made = &Engine::LoadAsset<Engine::ObjectTemplate>(kTemplate).Instantiate();
    } catch (const std::exception& error) {
        // Only this view is given up; OnUpdate goes on with the next one.
        ZephrinLogger::LogAlways(std::string("The SDK's view cannot be shown: ") + error.what(),
                                 ZephrinLogType::Warning);
        return;
    }
    // A view can outlast the scene it appeared in: ZephrinUI, for one, unloads the boot scene once
    // the SDK is ready.
    made->KeepAcrossLoads();
    _open.emplace_back(made);
    // The handlers test this reference before destroying, so a view that has already gone is not
    // touched again.
    const Engine::Ref<Engine::Object> self(made);
    const auto close = [self] {
        if (self)
            self->Destroy();
    };
    // A request may carry fewer texts than its kind uses; a missing one reads as empty. This
    // captures the request by reference, so it must not be stored in a handler.
    const auto texts = [&view](std::size_t index) { return index < view.texts.size() ? view.texts[index] : ""; };

    std::string action = "OK";
    std::function<void()> onAction = close;
    std::vector<std::pair<std::string, std::string>> links; // Caption and address.
    switch (view.kind) {
    case PublishingView::Kind::Alert:
        SetText(*made, "Panel/Title", texts(0));
        SetText(*made, "Panel/Message", texts(1));
        break;
    case PublishingView::Kind::ForceUpdate:
        SetText(*made, "Panel/Title", texts(0));
        SetText(*made, "Panel/Message", texts(1));
        action = "Update";
        // This replaces close, so the view stays up after the store has been opened.
        onAction = [] {
            Engine::Service<Platform::Links>().Open("market://details?id=" +
                                                    Engine::Service<Platform::AppInfo>().packageId);
        };
        break;
    case PublishingView::Kind::Offline:
        SetText(*made, "Panel/Title", "Offline");
        SetText(*made, "Panel/Message", texts(0));
        action = texts(1);
        // The view closes before the plugin hears of the retry, so a new offline view that follows
        // is a separate object.
        onAction = [close, plugin = dynamic_cast<Platform::LocalPublishingPlugin*>(&ZephrinCore::Instance().Plugin())] {
            close();
            if (plugin)
                plugin->SendUserAction("RETRY_CONNECTION");
        };
        break;
    case PublishingView::Kind::Blocked:
        SetText(*made, "Panel/Title", texts(0));
        SetText(*made, "Panel/Message", texts(1) + "\n\n" + texts(2));
        action = texts(3);
        onAction = [] {}; // A blocked player goes no further.
        break;
    case PublishingView::Kind::Popup:
        SetText(*made, "Panel/Title", texts(0));
        SetText(*made, "Panel/Message", texts(1));
        action = texts(2).empty() ? "OK" : texts(2);
        // Pairs start at 3, 5 and 7, and the last address is text 8. A pair without a caption or
        // with a refused address is skipped and leaves no gap: if only the second pair passes, it
        // takes the first slot.
        for (std::size_t link = 3; link + 1 < kPopupTexts; link += 2)
            if (!texts(link).empty() && IsOpenableLink(texts(link + 1)))
                links.emplace_back(texts(link), texts(link + 1));
        onAction = [close, plugin = dynamic_cast<Platform::LocalPublishingPlugin*>(&ZephrinCore::Instance().Plugin())] {
            close();
            if (plugin)
                plugin->SendUserAction("TOS_ACCEPT");
        };
        break;
    }

    SetText(*made, "Panel/Action/Label", action);
    // The template must hold this button and both link slots, since they are used without a test
    // for null.
    made->Find("Panel/Action")->Require<Engine::Button>().onClick.Subscribe(this, onAction);
    const std::string_view linkSlots[] = {"Panel/Privacy", "Panel/Terms"};
    for (std::size_t slot = 0; slot < std::size(linkSlots); ++slot) {
        Engine::Object* button = made->Find(linkSlots[slot]);
        if (slot >= links.size()) {
            button->SetActive(false);
            continue;
        }
        SetText(*button, "Label", links[slot].first);
        button->Require<Engine::Button>().onClick.Subscribe(
            this, [url = links[slot].second] { Engine::Service<Platform::Links>().Open(url); });
    }
}

} // namespace ZephrinSDK::Core
