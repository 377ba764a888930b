// The styles a café table may take, offered on cards at the moment the table is bought: each style is a model for the
// table's top and foot. The choice is saved under the table's building id and worn again at every land load; a table
// bought before keeps its style and offers nothing. Remote configuration may switch the choice off for every table.
#pragma once

#include "engine/scene/component.h"
#include "framework/core/saves/extra_data_handler.h"
#include "game/world/farm/cosmetic_model_handler.h"
#include "game/world/farm/cow_model_handler.h"

namespace Engine {
class Model;
class ModelRenderer;
} // namespace Engine

namespace Game {

class Table;

struct TableModelContainer {
    std::string cardId; // What analytics and the card pop-up call this style.
    Ref<const Model> model;

    void Describe(Fields& fields);
};

class TableModelHandler : public Component,
                          public ISavableExtraData,
                          public ModelHandler<CowModelSaveData, TableModelContainer> {
public:
    static constexpr float kPanelOrthographicSize = 6; // The card panel shows the table from close by.

    void Describe(Fields& fields) override;

    // Read as the land's extra data loads, which comes after the buildings know whether they are bought.
    void SaveExtraData() override;
    void LoadExtraData() override;

    void PreviewModel(int index) override;
    void ApplyCosmeticModel(int index) override;
    void ActivateStorageTrigger() override {} // Guests sit down whatever the table looks like.
    Object* CameraTargetOnSelection() const override;
    float CardOrthographicSize() const override { return kPanelOrthographicSize; }

    bool IsChoiceActive() const;
    int ShownIndex() const { return _shownIndex; }

private:
    void OnDestroy() override;
    void OnBuildingUnlocked();
    void Show(int index, bool punches);
    std::string SaveKey() const;

    bool _isActive = true;
    Ref<ModelRenderer> _meshRenderer;
    Ref<Object> _targetLookTransform;
    Ref<Table> _table;
    int _shownIndex = 0;
};

} // namespace Game
