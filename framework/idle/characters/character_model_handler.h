// Switches a character between its interchangeable models and hands out the animation handler of the one it wears.
// Ask for that handler each time rather than keeping it.
#pragma once

#include "framework/idle/characters/character_animation_handler.h"

namespace VornikStudio {

enum class CharacterModelTypes { Default, Quibbleton, TobinGrottle };
ENGINE_ENUM_NAMES(CharacterModelTypes, Default, Quibbleton, TobinGrottle)

// Which mount a character's tools use.
enum class CutterTypes { Default, Duck, Grottle };
ENGINE_ENUM_NAMES(CutterTypes, Default, Duck, Grottle)

struct CharacterAnimationContainer {
    Ref<CharacterAnimationHandler> characterAnimationHandler; // Its object is the model.
    CharacterModelTypes characterModelType = CharacterModelTypes::Default;
    bool isInstanced = false;

    void Describe(Fields& fields);
};

class CharacterModelHandler : public Component {
public:
    void Describe(Fields& fields) override;

    CharacterAnimationHandler* CurrentModelAnimationHandler() const { return Find(_currentModelType); }
    CharacterModelTypes CurrentModelType() const { return _currentModelType; }
    bool HasModel(CharacterModelTypes type) const { return Find(type) != nullptr; }
    virtual void ChangeCurrentModelType(CharacterModelTypes targetType); // Throws, changing nothing, if it has none.
    CutterTypes ReturnCutterType() const;

private:
    CharacterAnimationHandler* Find(CharacterModelTypes type) const;

    std::vector<CharacterAnimationContainer> _characterModelTypesList;
    CharacterModelTypes _currentModelType = CharacterModelTypes::Default;
};

} // namespace VornikStudio
