// One car of the drive-through lane. It is pooled: its state machine and states are built once, when the object is
// first created, and each spawn fills the spawn-time fields of its data pool. Its spawner ticks it every frame.
#pragma once

#include "framework/idle/characters/character.h"
#include "game/customers/cars/car_states.h"
#include "game/customers/item_sprite.h"
#include "game/customers/queue_handler.h"

#include <memory>

namespace Engine {
class Animator;
class Image;
class Label;
class ModelRenderer;
} // namespace Engine

namespace VornikStudio {
class InputStorage;
class OutputStorage;
} // namespace VornikStudio

namespace Game {

class CarCustomer;
class CarSpawner;
class SellingStand;

// What a car's states share. The bubble's parts are the template's; the rest is filled at creation and at each spawn.
struct CarDataPool {
    Ref<Object> transform;
    Ref<CarCustomer> carCustomer;
    CarStateMachine* stateMachine = nullptr;
    Ref<StackHandler> stackHandler;

    Ref<CarSpawner> carSpawner;
    Ref<OutputStorage> moneyOutputStorage;
    Ref<SellingStand> sellingStand;
    Ref<InputStorage> milkshakeInputStorage;
    QueueData queueData;
    int queueIndex = 0;

    // The order bubble.
    Ref<Object> customerBackgroundImage;
    Ref<Object> requiredChocoBackground;
    Ref<Label> customerOrderCountText;
    Ref<Object> noSeatIcon;
    Ref<Image> desiredItemImage;
    std::vector<ItemSprite> desiredItemSprites;

    void Describe(Fields& fields);
};

class CarCustomer : public Character {
public:
    static constexpr float kAnimationBlendSeconds = 0.2f;

    CarDataPool carDataPool;
    std::string currentState; // The key of the state it is in.

    void Describe(Fields& fields) override;

    void CustomerUpdate();
    CarStateMachine& StateMachine() const { return *_carStateMachine; }
    ModelRenderer* CarMeshRenderer() const { return _carMeshRenderer.Get(); }
    void ShowDriving(bool isDriving); // The body bobs along while the car moves.

protected:
    void OnCreate() override;

private:
    Ref<ModelRenderer> _carMeshRenderer;
    Ref<Animator> _animator;
    std::unique_ptr<CarStateMachine> _carStateMachine;
    bool _isShownDriving = false;
};

} // namespace Game
