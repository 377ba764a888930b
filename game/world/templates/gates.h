// Gates that change a number as the player runs through them: "+5", "x2", "-3". The gates of one row know each other,
// and passing any of them closes the whole row, so a runner picks one gate of each row. A kit piece for scenes.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "game/prelude.h"

#include <string>
#include <vector>

namespace Engine {
class Label;
class ModelRenderer;
} // namespace Engine

namespace Game::Templates {

enum class DoorType { Positive, Negative, Neutral };
ENGINE_ENUM_NAMES(DoorType, Positive, Negative, Neutral)

enum class OperationType { Add, Subtract, Multiply, Divide };
ENGINE_ENUM_NAMES(OperationType, Add, Subtract, Multiply, Divide)

struct DoorItem {
    DoorType type = DoorType::Positive;
    OperationType operation = OperationType::Add;
    float factor = 0;
    std::string title;

    void Describe(Fields& fields);

    // Adding and subtracting give the new total; multiplying and dividing give the change, to be added by the caller.
    float CalculateMath(float value) const;
    // The sign of the operation and the factor, as the gate shows it: "+5", "x2".
    std::string SignedFactor() const;
};

class Door : public Component {
public:
    DoorItem doorItem;
    Ref<ModelRenderer> objRenderer;
    // Tints of the gate's model, one per type.
    Color positiveMaterial{0.35f, 0.8f, 0.4f, 1};
    Color negativeMaterial{0.9f, 0.3f, 0.3f, 1};
    Color neutralMaterial{0.75f, 0.75f, 0.75f, 1};
    Ref<Label> titleText;
    Ref<Label> operationText;
    std::vector<Ref<Door>> neighbourDoors; // The other gates of the same row.

    void Describe(Fields& fields) override;

    bool IsTriggered() const { return _isTriggered; }
    void SetType(DoorType type);
    void Reset() { SetType(_initialType); }
    float CalculateValue(float value) const { return doorItem.CalculateMath(value); }
    void UpdateVisuals();
    void FindNeighbours() {} // The row is set in the scene.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

    bool _isTriggered = false;
    DoorType _initialType = DoorType::Positive;
};

} // namespace Game::Templates
