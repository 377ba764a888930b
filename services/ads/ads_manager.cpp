#include "services/ads/ads_manager.h"

#include "engine/content/fields.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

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
    if (layer.dontDestroy)
        layer.GetObject().KeepAcrossLoads();
    layer.InitAds();
}

void AdsManager::Describe(Fields& fields) {
    fields("dontDestroy", dontDestroy);
}

void AdsManager::Complete(bool isRewarded) {
    if (Completion callback = std::exchange(_adCompletionCallback, {}))
        callback(isRewarded);
}

} // namespace VornikStudio
