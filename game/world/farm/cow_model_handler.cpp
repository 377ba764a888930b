/*
 * Keeps the coat chosen for a cow and paints it on her model. A saved choice has to be loaded
 * before Initialize, which paints it and then waits for the purchase. The purchase shuts the
 * trough's trigger and offers the coats; ApplyCosmeticModel records the pick, paints it and opens
 * the trigger again. Previews paint without recording anything.
 */
#include "game/world/farm/cow_model_handler.h"

#include "engine/content/fields.h"
#include "engine/models/model_renderer.h"
#include "engine/physics/collider.h"
#include "platform/log.h"

namespace Game {
namespace {

// The colour slots of a cow's model that a coat paints.
constexpr std::string_view kCoatSlot = "coat";
constexpr std::string_view kPatchSlot = "patch";

} // namespace

void CowModelSaveData::Describe(Fields& fields) {
    fields("selectedCowModelIndex", selectedCowModelIndex)("isCowModelSelected", isCowModelSelected);
}

void CowModelContainer::Describe(Fields& fields) {
    fields("cardId", cardId).Required("coat", coat).Required("patch", patch);
}

void CowModelHandler::Describe(Fields& fields) {
    DescribeLooks(fields);
    fields.Required("meshRenderer", _meshRenderer);
    // Until the card pop-up exists, content and the playtest pick a coat by its index through this.
    fields.Method("SelectLook", [this](const std::any& index) {
        // The cast drops the fraction, so 1.9 picks coat 1.
        if (const std::optional<float> number = NumberIn(index))
            ApplyCosmeticModel(static_cast<int>(*number));
    });
}

void CowModelHandler::SetReferences(Cow& cow) {
    _cow = cow;
}

// A cow whose coat cannot be put on still stands in the land, in the coat she was drawn with.
void CowModelHandler::Initialize() {
    try {
        if (selectedModelSave.isCowModelSelected) {
            // A reference, so the correction below also changes what SaveChoice will store: with
            // three coats, a saved 5 becomes 0. With no coats at all, at(0) throws and the catch
            // logs it.
            int& index = selectedModelSave.selectedCowModelIndex;
            if (!IsLook(index)) {
                Platform::Log::Warning("{}: saved coat {} is out of range; using the first", GetObject().Path(), index);
                index = 0;
            }
            ApplyLook(_modelContainers.at(index));
        }
        // Removing the old subscription first keeps a second Initialize from reacting twice to one
        // purchase.
        _cow->onUnlocked.Unsubscribe(this);
        _cow->onUnlocked.Subscribe(this, [this] { OnBuildingUnlocked(); });
    } catch (const std::exception& error) {
        Platform::Log::Warning("{}: {}", GetObject().Path(), error.what());
    }
}

void CowModelHandler::SaveChoice(ExtraDataHandler& extraData, std::string_view key) const {
    extraData.SaveExtraData(std::string(key), selectedModelSave);
}

void CowModelHandler::LoadChoice(const ExtraDataHandler& extraData, std::string_view key) {
    // With nothing stored under the key, isCowModelSelected is false and Initialize leaves her
    // colours as they are.
    selectedModelSave = extraData.LoadExtraData<CowModelSaveData>(std::string(key)).value_or(CowModelSaveData{});
}

void CowModelHandler::OnBuildingUnlocked() {
    _cow->onUnlocked.Unsubscribe(this);
    // Shut before the offer: if a coat were applied while OfferLooks runs, shutting afterwards
    // would undo the reopening.
    SetStorageTrigger(false);
    OfferLooks();
}

void CowModelHandler::PreviewModel(int index) {
    if (IsLook(index))
        ApplyLook(_modelContainers.at(index));
}

void CowModelHandler::ApplyCosmeticModel(int index) {
    if (!IsLook(index))
        return;
    // This changes memory only; the pick reaches the extra data when SaveChoice is called.
    selectedModelSave = {index, true};
    ApplyLook(_modelContainers.at(index));
    ActivateStorageTrigger();
    onModelApplied();
}

void CowModelHandler::ActivateStorageTrigger() {
    SetStorageTrigger(true);
}

Object* CowModelHandler::CameraTargetOnSelection() const {
    return _cow ? &_cow->GetObject() : nullptr;
}

void CowModelHandler::SetStorageTrigger(bool isEnabled) const {
    if (_cow && _cow->inputStorage && _cow->inputStorage->trigger)
        _cow->inputStorage->trigger->SetEnabled(isEnabled);
}

void CowModelHandler::ApplyLook(const CowModelContainer& look) const {
    _meshRenderer->SetColor(kCoatSlot, look.coat);
    _meshRenderer->SetColor(kPatchSlot, look.patch);
}

} // namespace Game
