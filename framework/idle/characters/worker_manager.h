// Puts hired characters into the land: those already bought when it starts, and one more at every purchase.
#pragma once

#include "engine/scene/object.h"
#include "framework/core/prelude.h"

namespace VornikStudio {

class CharacterItem;

class WorkerManager : public Component {
public:
    void Describe(Fields& fields) override;

    virtual void PrepareCharacters();
    // Content binds the economy's character-buy broadcast to this.
    virtual void OnCharacterBuy(CharacterItem& bought);

protected:
    void OnStart() override { PrepareCharacters(); }

    Ref<Object> _spawnPoint;
    std::vector<Ref<CharacterItem>> _targetCharacterItems;
};

} // namespace VornikStudio
