/*
 * Dresses a table in its saved style and asks for a choice when the table is bought. Loading finds
 * the table, shows the saved look and, if the table is still locked, waits for its unlocking to
 * offer the looks. The answer comes back as previews, which change just the model, and one applied
 * index, which is also saved. `selectedModelSave` carries the choice between loading, applying and
 * saving.
 */
#include "game/features/cosmetics/table_model_handler.h"

#include "engine/content/fields.h"
#include "engine/models/model_renderer.h"
#include "engine/scene/object.h"
#include "engine/tweens/tweens.h"
#include "framework/core/remote/remote_config_data.h"
#include "framework/idle/economy/items.h"
#include "game/world/cafe/table.h"
#include "platform/log.h"

namespace Game {
namespace {

constexpr float kPunchSeconds = 0.3f;
constexpr Vec3 kPunch{0.1f, 0.2f, 0.1f};

} // namespace

void TableModelContainer::Describe(Fields& fields) {
    fields("cardId", cardId).Required("model", model);
}

void TableModelHandler::Describe(Fields& fields) {
    DescribeLooks(fields);
    fields("isActive", _isActive).Required("meshRenderer", _meshRenderer)("targetLookTransform", _targetLookTransform);
    fields.Status("shownIndex", _shownIndex);
}

bool TableModelHandler::IsChoiceActive() const {
    return _isActive && RemoteConfigData::Configs().isTableSelectionActive && !_modelContainers.empty();
}

// Empty without a table or its item; loading and saving both stop on an empty key, so such a table
// stores nothing.
std::string TableModelHandler::SaveKey() const {
    return _table && _table->buildingItem ? _table->buildingItem->id : std::string();
}

void TableModelHandler::OnDestroy() {
    if (_table)
        _table->onUnlocked.Unsubscribe(this);
}

// With no style picked nothing is written, so a look that was merely previewed does not reach the
// save.
void TableModelHandler::SaveExtraData() {
    if (IsChoiceActive() && !SaveKey().empty() && selectedModelSave.isCowModelSelected)
        Shared<ExtraDataHandler>().SaveExtraData(SaveKey(), selectedModelSave);
}

// A table that cannot take its style still seats guests, in the style it was drawn with.
void TableModelHandler::LoadExtraData() {
    // A repeated load may find another table, so the handler leaves the old one before `_table` is
    // replaced.
    if (_table)
        _table->onUnlocked.Unsubscribe(this);
    if (!IsChoiceActive())
        return;
    try {
        _table = GetObject().Get<Table>();
        if (!_table || SaveKey().empty())
            return;
        selectedModelSave =
            Shared<ExtraDataHandler>().LoadExtraData<CowModelSaveData>(SaveKey()).value_or(CowModelSaveData{});
        if (selectedModelSave.isCowModelSelected) {
            // With three models, a saved index of 3 falls back to 0 instead of making `Show`
            // throw.
            if (!IsLook(selectedModelSave.selectedCowModelIndex)) {
                Platform::Log::Warning("{}: saved style {} is out of range; using the first", GetObject().Path(),
                                       selectedModelSave.selectedCowModelIndex);
                selectedModelSave.selectedCowModelIndex = 0;
            }
            Show(selectedModelSave.selectedCowModelIndex, false);
        }
        _table->onUnlocked.Unsubscribe(this);
        // A table that is already unlocked gets no handler, and so no offer.
        if (!_table->IsUnlocked())
            _table->onUnlocked.Subscribe(this, [this] { OnBuildingUnlocked(); });
    } catch (const std::exception& error) {
        Platform::Log::Warning("{}: {}", GetObject().Path(), error.what());
    }
}

void TableModelHandler::OnBuildingUnlocked() {
    _table->onUnlocked.Unsubscribe(this);
    OfferLooks();
}

void TableModelHandler::PreviewModel(int index) {
    if (IsLook(index))
        Show(index, true);
}

void TableModelHandler::ApplyCosmeticModel(int index) {
    if (!IsLook(index))
        return;
    // The flag has to be set before `SaveExtraData`, which skips a save without it.
    selectedModelSave = {index, true};
    Show(index, false);
    SaveExtraData();
    onModelApplied();
}

Object* TableModelHandler::CameraTargetOnSelection() const {
    return _targetLookTransform ? _targetLookTransform.Get() : &GetObject();
}

void TableModelHandler::Show(int index, bool punches) {
    _shownIndex = index;
    _meshRenderer->SetModel(*_modelContainers.at(index).model);
    if (!punches)
        return;
    Object& model = _meshRenderer->GetObject();
    // Quick previews may overlap: the running punch is stopped and the scale put back to 1, or the
    // next punch would start from a stretched model.
    Tweens::Kill(model);
    model.SetLocalScale(1);
    Tweens::PunchScale(model, kPunch, kPunchSeconds, 1, 1);
}

} // namespace Game
