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

class CowModelHandler : public Component, public ICowModelHandler, public ICosmeticModelHandler {
public:
    static constexpr float kPanelOrthographicSize = 6; // The card panel shows the cow from close by.

    Event<> onModelApplied; // Tutorials and tables wait for the coat to be settled.
    CowModelSaveData selectedModelSave;

    void Describe(Fields& fields) override;
    void SetReferences(Cow& cow) override;
    void Initialize() override;
    void SaveChoice(ExtraDataHandler& extraData, std::string_view key) const override;
    void LoadChoice(const ExtraDataHandler& extraData, std::string_view key) override;

    // What the card pop-up calls: a coat shown for a moment, and a coat chosen. Indices are into the coats.
    void PreviewModel(int index);
    void ApplyCosmeticModel(int index);
    void ApplyFreeCosmetic() { ApplyCosmeticModel(0); }

    std::string_view EventID() const override { return _eventID; }
    void ActivateStorageTrigger() override;
    void SendSkipEvent() override;

    int LookCount() const { return static_cast<int>(_modelContainers.size()); }
    Object* CameraTargetOnSelection() const;
    const std::string& HeaderText() const { return _headerText; }

private:
    void OnBuildingUnlocked();
    void SetStorageTrigger(bool isEnabled) const;
    void ApplyLook(const CowModelContainer& look) const;

    std::vector<CowModelContainer> _modelContainers;
    std::string _headerText;
    std::string _eventID;
    Ref<ModelRenderer> _meshRenderer;
    Ref<Cow> _cow;
};

} // namespace Game
