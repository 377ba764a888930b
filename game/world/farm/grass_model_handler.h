// The looks a grass field may wear, offered on cards when it is bought: the colours of its grass and the kind of grass
// it yields. The field's building holds the handler and saves the look chosen.
#pragma once

#include "engine/math/color.h"
#include "framework/core/settings/game_settings.h"
#include "game/world/farm/cosmetic_model_handler.h"

namespace Engine {
class GrassTufts;
}

namespace Game {

class GrassBuilding;
class GrassField;

struct GrassModelSaveData {
    int selectedGrassModelIndex = 0;
    bool isCowModelSelected = false; // Whether a look was chosen; named as the cows' record names it.

    void Describe(Fields& fields);
};

// One look of a field: the colours of its grass and the kind of grass it yields.
struct GrassModelContainer {
    std::string cardId; // What analytics call this look.
    Color rootColor{0.33f, 0.71f, 0.28f};
    Color tipColor{0.75f, 0.9f, 0.38f};
    bool rainbow = false;
    GrassTextureTypes grassTextureTypes = GrassTextureTypes::Yellow;

    void Describe(Fields& fields);
};

class GrassModelHandler : public ICosmeticModelHandler {
public:
    static constexpr float kPanelOrthographicSize = 14.5f; // The card panel shows the whole field.

    Event<> onModelApplied; // Tutorials and tables wait for the look to be settled.

    void Describe(Fields& fields);
    void SetReferences(GrassBuilding& building, GrassField& field);
    void Initialize();
    // The look of `selectedModelSave`, once the references are set.
    void ApplySavedLook();

    // What the card pop-up calls: a look shown for a moment, and a look chosen. Indices are into the looks.
    void PreviewModel(int index);
    void ApplyCosmeticModel(int index);
    void ApplyFreeCosmetic() { ApplyCosmeticModel(0); }

    std::string_view EventID() const override { return _eventID; }
    void ActivateStorageTrigger() override {} // A field has no input to hold back.
    void SendSkipEvent() override;

    GrassTextureTypes CurrentGrassTextureType() const;
    int LookCount() const { return static_cast<int>(_modelContainers.size()); }
    Object* CameraTargetOnSelection() const { return _cameraTargetOnSelection.Get(); }
    const std::string& HeaderText() const { return _headerText; }

    GrassModelSaveData selectedModelSave;

private:
    void OnBuildingUnlocked();
    void ApplyLook(const GrassModelContainer& look);

    std::vector<GrassModelContainer> _modelContainers;
    std::string _headerText;
    std::string _eventID;
    Ref<Object> _cameraTargetOnSelection;

    Ref<GrassBuilding> _grassBuilding;
    Ref<GrassTufts> _targetMaterial;
    const GrassModelContainer* _currentGrassModelContainer = nullptr;
};

} // namespace Game
