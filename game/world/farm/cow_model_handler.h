// The coats a cow may wear, offered on cards when she is bought. A coat colours her model's "coat" and "patch" slots.
// While the cards are up her trough takes no grass, so that nothing is fed to her behind the pop-up. The coat chosen
// is saved with the cow.
#pragma once

#include "engine/math/color.h"
#include "game/world/farm/cosmetic_model_handler.h"
#include "game/world/farm/cow.h"

namespace Engine {
class ModelRenderer;
}

namespace Game {

struct CowModelSaveData {
    int selectedCowModelIndex = 0;
    bool isCowModelSelected = false;

    void Describe(Fields& fields);
};

struct CowModelContainer {
    std::string cardId; // What analytics call this coat.
    Color coat;         // Her hide,
    Color patch;        // and the patches on it.

    void Describe(Fields& fields);
};

class CowModelHandler : public Component,
                        public ICowModelHandler,
                        public ModelHandler<CowModelSaveData, CowModelContainer> {
public:
    static constexpr float kPanelOrthographicSize = 6; // The card panel shows the cow from close by.

    void Describe(Fields& fields) override;
    void SetReferences(Cow& cow) override;
    void Initialize() override;
    void SaveChoice(ExtraDataHandler& extraData, std::string_view key) const override;
    void LoadChoice(const ExtraDataHandler& extraData, std::string_view key) override;

    void PreviewModel(int index) override;
    void ApplyCosmeticModel(int index) override;
    void ActivateStorageTrigger() override;

    Object* CameraTargetOnSelection() const override;
    float CardOrthographicSize() const override { return kPanelOrthographicSize; }

private:
    void OnBuildingUnlocked();
    void SetStorageTrigger(bool isEnabled) const;
    void ApplyLook(const CowModelContainer& look) const;

    Ref<ModelRenderer> _meshRenderer;
    Ref<Cow> _cow;
};

} // namespace Game
