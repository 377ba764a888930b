/*
 * Holds a gate's arithmetic, its look and whether its row has been used. Entering the trigger only
 * sets flags; the new number is worked out when a caller asks for it through `CalculateValue`. The
 * look is copied from `doorItem` to the model and the labels by `UpdateVisuals`, so a direct
 * change to `doorItem` shows only after that call.
 */
#include "game/world/templates/gates.h"

#include "engine/content/fields.h"
#include "engine/models/model_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"

#include <fmt/format.h>

namespace Game::Templates {

void DoorItem::Describe(Fields& fields) {
    fields("type", type)("operation", operation)("factor", factor)("title", title);
}

float DoorItem::CalculateMath(float value) const {
    if (value == 0)
        return 0;
    // With factor 3 and value 10, Add gives 13 and Subtract 7, both totals, while Multiply gives
    // 30 - 10 = 20, the gain alone.
    switch (operation) {
    case OperationType::Add: return factor + value;
    case OperationType::Subtract: return value - factor;
    case OperationType::Multiply: return factor * value - value;
    case OperationType::Divide: return value - value / factor;
    }
    return value;
}

std::string DoorItem::SignedFactor() const {
    std::string_view sign;
    switch (operation) {
    case OperationType::Add: sign = "+"; break;
    case OperationType::Subtract: sign = "-"; break;
    case OperationType::Multiply: sign = "x"; break;
    case OperationType::Divide: sign = "/"; break;
    }
    // The sign comes from the operation alone, so Add with a factor of -2.5 reads "+-2.5".
    return fmt::format("{}{}", sign, factor);
}

void Door::Describe(Fields& fields) {
    fields("doorItem", doorItem)("objRenderer", objRenderer)("positiveMaterial", positiveMaterial);
    fields("negativeMaterial", negativeMaterial)("neutralMaterial", neutralMaterial);
    fields("titleText", titleText)("operationText", operationText)("neighbourDoors", neighbourDoors);
    fields.Status("isTriggered", _isTriggered);
}

void Door::OnCreate() {
    // Shows the gate as authored from its first drawn frame, as the scene tool would have.
    UpdateVisuals();
}

void Door::OnStart() {
    _isTriggered = false;
    // Taken at the start, so a type set before then is the one that `Reset` returns to. `Reset`
    // restores the type only and does not reopen a used gate.
    _initialType = doorItem.type;
}

void Door::OnTriggerEnter(Collider& other) {
    if (_isTriggered || other.GetObject().Tag() != "Player")
        return;
    // Only the gates listed here are closed, and their own lists are not followed, so each gate of
    // a row has to list all the others.
    for (const Ref<Door>& neighbour : neighbourDoors)
        if (neighbour)
            neighbour->_isTriggered = true;
    _isTriggered = true;
}

void Door::SetType(DoorType type) {
    if (type == doorItem.type)
        return;
    doorItem.type = type;
    UpdateVisuals();
}

void Door::UpdateVisuals() {
    if (objRenderer) {
        switch (doorItem.type) {
        case DoorType::Neutral: objRenderer->tint = neutralMaterial; break;
        case DoorType::Negative: objRenderer->tint = negativeMaterial; break;
        // Positive, the one type without its own case, lands here.
        default: objRenderer->tint = positiveMaterial; break;
        }
    }
    if (titleText)
        titleText->SetText(doorItem.title);
    if (operationText)
        operationText->SetText(doorItem.SignedFactor());
}

} // namespace Game::Templates
