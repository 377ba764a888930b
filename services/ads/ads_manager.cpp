#include "services/ads/ads_manager.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/popups/pop_up_canvas.h"
#include "framework/idle/upgrades/upgrade_links.h"

#include <fmt/format.h>

#include <set>

namespace VornikStudio {

namespace {

struct Binding {
    Ref<AdsManager> layer;
};

} // namespace

Ref<AdsManager> AdsManager::Instance() {
    return Shared<Binding>().layer;
}

void AdsManager::Init(AdsManager& layer) {
    Binding& binding = Shared<Binding>();
    if (binding.layer && binding.layer.Get() != &layer) {
        // Switched off now, so that the old layer answers nothing more in this frame.
        binding.layer->GetObject().SetActive(false);
        binding.layer->GetObject().Destroy();
    }
    binding.layer = layer;
    // The upgrade list buys levels for watched ads through whichever layer is bound.
    Shared<UpgradeLinks>().displayRewardedAd = [](std::function<void(bool)> done) {
        if (const Ref<AdsManager> bound = Instance())
            bound->DisplayRewardedAd(std::move(done));
        else
            done(false);
    };
    // No interstitial may come up over a land's open pop-up.
    PopUpCanvas::onAnyPopUpOpenChange().Subscribe(&layer, [&layer](bool isAnyOpen) {
        layer.interstitialAdConditionHandler.SetCondition(kGamePopUpsClosed, !isAnyOpen);
    });
    if (layer.dontDestroy)
        layer.GetObject().KeepAcrossLoads();
    layer.InitAds();
}

void AdsManager::Describe(Fields& fields) {
    fields("dontDestroy", dontDestroy);
    // Inspection shows each condition as the game reads it: by the first entry of its key.
    for (const auto& [list, handler] :
         {std::pair{"banner", &bannerAdConditionHandler}, std::pair{"interstitial", &interstitialAdConditionHandler}}) {
        std::set<std::string_view> shown;
        for (const AdCondition& condition : handler->Conditions())
            if (shown.insert(condition.conditionKey).second)
                fields.Status(fmt::format("{}:{}", list, condition.conditionKey), condition.isConditionFulfilled);
    }
}

void AdsManager::Complete(bool isRewarded) {
    if (Completion callback = std::exchange(_adCompletionCallback, {}))
        callback(isRewarded);
}

} // namespace VornikStudio
