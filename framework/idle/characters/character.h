// A moving actor: the player, a worker or a customer. It ties the brain on its object to the stacks below it.
#pragma once

#include "engine/base/enum_names.h"
#include "engine/scene/object.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

class CharacterAnimationHandler;
class ICharacterProps;
class StackHandler;

enum class CharacterType { Player, AI, Customer };
ENGINE_ENUM_NAMES(CharacterType, Player, AI, Customer)

class Character : public Component {
public:
    CharacterType characterType = CharacterType::Player;
    Ref<StackHandler> stackHandler; // Found by SetReferences.

    void Describe(Fields& fields) override;

    // Run at creation and at start, unless a subclass leaves them to whoever wires it.
    virtual void SetReferences();
    virtual void Initialize();

    ICharacterProps& CharacterProps() const { return *_props; }
    CharacterAnimationHandler* CurrentAnimation() const; // Of the model now worn; null for a carrier without one.
    virtual bool IsCharacterStopped() const;

    virtual void PlayFeedbacks(int /*itemCount*/, int /*collectCapacity*/) {}
    virtual void UpgradeFeedbacks() {}

protected:
    void OnCreate() override { SetReferences(); }
    void OnStart() override { Initialize(); }

private:
    Ref<ICharacterProps> _props;
};

} // namespace VornikStudio
